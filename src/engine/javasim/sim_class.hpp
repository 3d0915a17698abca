#pragma once
// A Java class of the stand-in made of plain functions: static methods, static fields and a
// constructor, looked up by name.

#include <functional>
#include <map>
#include <string>

#include "engine/platform/java_bridge.hpp"

namespace engine::javasim {

class SimClass : public java::JavaClass {
 public:
  using Method = std::function<java::Value(const java::Args&)>;
  using Constructor = std::function<java::ObjectRef(const java::Args&)>;

  explicit SimClass(std::string name) : name_(std::move(name)) {}
  SimClass& Static(const std::string& method, Method body);
  SimClass& Field(const std::string& field, java::Value value);
  SimClass& Constructs(Constructor make);

  std::string Name() const override { return name_; }
  java::Value CallStatic(const std::string& method, const std::string& signature, const java::Args& args) override;
  java::Value GetStatic(const std::string& field, const std::string& signature) override;
  java::ObjectRef New(const std::string& signature, const java::Args& args) override;

 private:
  std::string name_;
  std::map<std::string, Method> statics_;
  std::map<std::string, java::Value> fields_;
  Constructor make_;
};

// A plain object: a class name and methods by name.
class SimObject : public java::JavaObject {
 public:
  explicit SimObject(std::string className) : className_(std::move(className)) {}
  SimObject& Method(const std::string& method, SimClass::Method body);

  std::string ClassName() const override { return className_; }
  java::Value Call(const std::string& method, const std::string& signature, const java::Args& args) override;

 private:
  std::string className_;
  std::map<std::string, SimClass::Method> methods_;
};

}  // namespace engine::javasim
