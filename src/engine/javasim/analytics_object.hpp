#pragma once
// The analytics object InitAnalysis answers. CustomEvent(event id, map or null) appends one JSON
// line to the event log: {"time": engine seconds, "event": id, "params": {key: text or number}}
// ("params" is null when the game sent no map). Any thread; lines are never interleaved.

#include <functional>
#include <string>

#include "engine/platform/java_bridge.hpp"

namespace engine::javasim {

class AnalyticsObject : public java::JavaObject {
 public:
  AnalyticsObject(std::string logFile, std::function<double()> clock);

  std::string ClassName() const override { return "com.orvek.ovpluginsdk.OVAnalysis"; }
  java::Value Call(const std::string& method, const std::string& signature, const java::Args& args) override;

 private:
  std::string logFile_;
  std::function<double()> clock_;
};

// java.util.HashMap as the game builds one: "put"(key, value), "get"(key), "size"().
class HashMapObject : public java::JavaObject {
 public:
  std::string ClassName() const override { return "java.util.HashMap"; }
  java::Value Call(const std::string& method, const std::string& signature, const java::Args& args) override;
  const java::HashMap& entries() const { return map_; }

 private:
  java::HashMap map_;
};

}  // namespace engine::javasim
