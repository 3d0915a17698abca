#pragma once
// The game's side of the Java plugin SDK: starts it, holds one plugin per area (ads, analytics,
// other SDKs) and the receiver of ad events. Without a Java bridge every Init leaves its plugin
// empty, so the game runs as a build without the SDK would. Calls into Java: main thread only.

#include <atomic>
#include <memory>
#include <string>

#include "engine/platform/java_bridge.hpp"
#include "sdk/i_ov_ads_listener.hpp"
#include "sdk/ov_plugins.hpp"

namespace OVPluginSDK {

class OVPluginSDKMgr {
 public:
  // Reads the running activity and finds the SDK class; before every other call here.
  static void Init();
  static void InitADS(const std::string& adsCfg, float scaleFactor);
  static void InitAnalysis(const std::string& analysisCfg);
  static void InitOtherSDK(const std::string& otherSDKCfg);
  static void ExiteGame();
  // Asked afresh on every read; "" without the SDK.
  static std::string ChannelName();

  // Read from Java's threads, so kept atomically.
  static Orvek::IOVADSListener* ADSListener() { return m_ADSListener.load(); }
  static void ADSListener(Orvek::IOVADSListener* listener) { m_ADSListener.store(listener); }

  // Empty before their Init. The ads plugin is shared: an ad unit keeps the one it was created
  // with alive, even past a Reset or a second InitADS.
  static std::shared_ptr<OVPluginSDK::OVADSPlugin> OVADSPlugin() { return m_OVADSPlugin; }
  static OVPluginSDK::OVAnalysisPlugin* OVAnalysisPlugin() { return m_OVAnalysisPlugin.get(); }
  static OVPluginSDK::OVOtherSDKPlugin* OVOtherSDKPlugin() { return m_OVOtherSDKPlugin.get(); }

  static void SetAppPauseOnBackground(bool /*pause*/) {}

  // Forgets the SDK and its plugins, for a fresh start in tests.
  static void Reset();

 private:
  static engine::java::Value callStatic(const char* method, const char* signature, const engine::java::Args& args);

  static inline std::shared_ptr<engine::java::JavaClass> m_OVPluginSDKJavaClass;
  static inline engine::java::ObjectRef m_Activity;
  static inline engine::java::ObjectRef m_OVADSListener;
  static inline std::shared_ptr<OVPluginSDK::OVADSPlugin> m_OVADSPlugin;
  static inline std::unique_ptr<OVPluginSDK::OVAnalysisPlugin> m_OVAnalysisPlugin;
  static inline std::unique_ptr<OVPluginSDK::OVOtherSDKPlugin> m_OVOtherSDKPlugin;
  static inline std::atomic<Orvek::IOVADSListener*> m_ADSListener{nullptr};
};

}  // namespace OVPluginSDK
