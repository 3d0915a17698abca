/*
 * Lets C++ functions pose as Java classes and objects. Setup code registers bodies, field values
 * and a constructor by name, with chained calls since each registration returns the object itself.
 * Later calls look the name up in a map and run the stored function with the arguments as given. A
 * name that is not found is logged as an error and yields an empty value or a null object.
 */
#include "engine/javasim/sim_class.hpp"

#include "engine/platform/log.hpp"

namespace engine::javasim {

SimClass& SimClass::Static(const std::string& method, Method body) {
  // Registering the same name again replaces the earlier body.
  statics_[method] = std::move(body);
  return *this;
}

SimClass& SimClass::Field(const std::string& field, java::Value value) {
  fields_[field] = std::move(value);
  return *this;
}

SimClass& SimClass::Constructs(Constructor make) {
  make_ = std::move(make);
  return *this;
}

java::Value SimClass::CallStatic(const std::string& method, const std::string& signature, const java::Args& args) {
  auto it = statics_.find(method);
  // Only the name is looked up; the signature serves the log text, so Java overloads of one name
  // would share a single body.
  if (it == statics_.end()) {
    LogError("java: no static method " + name_ + "." + method + signature);
    return {};
  }
  return it->second(args);
}

java::Value SimClass::GetStatic(const std::string& field, const std::string& signature) {
  auto it = fields_.find(field);
  if (it == fields_.end()) {
    LogError("java: no static field " + name_ + "." + field + " " + signature);
    return {};
  }
  return it->second;
}

java::ObjectRef SimClass::New(const std::string& signature, const java::Args& args) {
  if (!make_) {
    LogError("java: " + name_ + " has no constructor " + signature);
    return nullptr;
  }
  return make_(args);
}

SimObject& SimObject::Method(const std::string& method, SimClass::Method body) {
  methods_[method] = std::move(body);
  return *this;
}

java::Value SimObject::Call(const std::string& method, const std::string& signature, const java::Args& args) {
  auto it = methods_.find(method);
  if (it == methods_.end()) {
    LogError("java: no method " + className_ + "." + method + signature);
    return {};
  }
  return it->second(args);
}

}  // namespace engine::javasim
