#pragma once
// The Java names the plugin SDK is reached by.

namespace OVPluginSDK::Android {

struct Utils {
  // The engine's player class on the phone, whose static "currentActivity" is the running activity.
  static constexpr const char* PlayerClassName = "com.brindlepot.engine.Player";
  static constexpr const char* OVPluginSDKClassName = "com.orvek.ovpluginsdk.OVPluginSDK";
  static constexpr const char* OVADSListenerClassName = "com.orvek.ovpluginsdk.OVADSListener";
};

}  // namespace OVPluginSDK::Android
