#pragma once
// The game's implementation of the Java ad listener interface: each of its eight calls goes,
// unchanged and on the thread Java made it on, to OVPluginSDKMgr::ADSListener().

#include <string>

#include "engine/platform/java_bridge.hpp"

namespace OVPluginSDK::Android {

class OVADSListener {
 public:
  // The Java proxy; null when there is no bridge.
  static engine::java::ObjectRef Create(engine::java::JavaBridge& bridge);
  // One call of the Java interface; answers Java null.
  static engine::java::Value Dispatch(const std::string& method, const engine::java::Args& args);
};

}  // namespace OVPluginSDK::Android
