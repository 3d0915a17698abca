/*
 * Holds the Java side of the plugin SDK and creates a wrapper for each of its services. Init looks
 * up the SDK class and the running activity; until it has found the class, the InitADS,
 * InitAnalysis and InitOtherSDK calls return without creating anything. Each of them passes its
 * config to a static Java method and wraps the object that comes back.
 */
#include "sdk/ov_plugin_sdk_mgr.hpp"

#include "engine/platform/log.hpp"
#include "sdk/ov_ads_listener_android.hpp"
#include "sdk/ov_android_utils.hpp"
#include "sdk/ov_plugins_android.hpp"

namespace OVPluginSDK {

namespace java = engine::java;

void OVPluginSDKMgr::Init() {
  java::JavaBridge* bridge = java::JavaBridge::Current();
  if (!bridge) return;
  if (auto player = bridge->FindClass(Android::Utils::PlayerClassName))
    m_Activity = java::AsObject(player->GetStatic("currentActivity", "Landroid/app/Activity;"));
  m_OVPluginSDKJavaClass = bridge->FindClass(Android::Utils::OVPluginSDKClassName);
}

java::Value OVPluginSDKMgr::callStatic(const char* method, const char* signature, const java::Args& args) {
  // An empty value stands for "no SDK", so ExiteGame simply does nothing then.
  if (!m_OVPluginSDKJavaClass) return {};
  return m_OVPluginSDKJavaClass->CallStatic(method, signature, args);
}

void OVPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
  java::JavaBridge* bridge = java::JavaBridge::Current();
  if (!bridge || !m_OVPluginSDKJavaClass) return;
  // The listener has to exist first because InitAds takes it as an argument; the member keeps a
  // reference to it afterwards.
  m_OVADSListener = Android::OVADSListener::Create(*bridge);
  const java::Value ads = callStatic(
      "InitAds", "(Ljava/lang/String;FLcom/orvek/ovpluginsdk/OVADSListener;)Ljava/lang/Object;",
      {adsCfg, scaleFactor, m_OVADSListener});
  // Shared rather than unique, because each ad unit keeps its own reference to the plugin.
  m_OVADSPlugin = std::make_shared<Android::OVADSPluginAndroid>(java::AsObject(ads));
}

void OVPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
  if (!m_OVPluginSDKJavaClass) return;
  const java::Value analysis = callStatic("InitAnalysis", "(Ljava/lang/String;)Ljava/lang/Object;", {analysisCfg});
  m_OVAnalysisPlugin = std::make_unique<Android::OVAnalysisPluginAndroid>(java::AsObject(analysis));
}

void OVPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
  if (!m_OVPluginSDKJavaClass) return;
  const java::Value other = callStatic("InitOtherSDK", "(Ljava/lang/String;)Ljava/lang/Object;", {otherSDKCfg});
  m_OVOtherSDKPlugin = std::make_unique<Android::OVOtherSDKPluginAndroid>(java::AsObject(other));
}

void OVPluginSDKMgr::ExiteGame() { callStatic("ExiteGame", "()V", {}); }

std::string OVPluginSDKMgr::ChannelName() {
  return java::AsString(callStatic("GetChannelName", "()Ljava/lang/String;", {}));
}

void OVPluginSDKMgr::Reset() {
  m_ADSListener.store(nullptr);
  // Drops only this reference: units that already took the plugin keep it alive until they let go.
  m_OVADSPlugin.reset();
  m_OVAnalysisPlugin.reset();
  m_OVOtherSDKPlugin.reset();
  m_OVADSListener.reset();
  m_Activity.reset();
  m_OVPluginSDKJavaClass.reset();
}

}  // namespace OVPluginSDK
