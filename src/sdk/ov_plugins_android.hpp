#pragma once
// The plugin areas on the phone: every call becomes a call on the Java object the SDK handed back
// at its Init. Without that object commands do nothing and questions answer false.

#include "engine/platform/java_bridge.hpp"
#include "sdk/ov_plugins.hpp"

namespace OVPluginSDK::Android {

class OVADSPluginAndroid : public OVADSPlugin {
 public:
  explicit OVADSPluginAndroid(engine::java::ObjectRef adsObject) : m_OVADSWarpper(std::move(adsObject)) {}

  void Create(const std::string& name) override;
  void CreateCustom(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height) override;
  void LoadAds(const std::string& name) override;
  void ShowAds(const std::string& name) override;
  void HideAds(const std::string& name) override;
  bool AdsIsReady(const std::string& name) override;
  void ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) override;
  void Destory(const std::string& name) override;
  bool IsPermission(const std::string& name) override;

 private:
  engine::java::Value call(const char* method, const char* signature, const engine::java::Args& args);

  engine::java::ObjectRef m_OVADSWarpper;
};

class OVAnalysisPluginAndroid : public OVAnalysisPlugin {
 public:
  explicit OVAnalysisPluginAndroid(engine::java::ObjectRef analysisObject)
      : m_OVAnalysisWrapper(std::move(analysisObject)) {}
  // No parameters reach Java as null, not as an empty map; numbers reach it as doubles.
  void CustomEvent(const std::string& eventID, const OVAnalysisParameters& parameters) override;

 private:
  engine::java::ObjectRef m_OVAnalysisWrapper;
};

class OVOtherSDKPluginAndroid : public OVOtherSDKPlugin {
 public:
  explicit OVOtherSDKPluginAndroid(engine::java::ObjectRef otherObject) : m_OVOtherSDKWrapper(std::move(otherObject)) {}
  void CustomMethod(const std::string& sdkName, const std::string& methodName) override;

 private:
  engine::java::ObjectRef m_OVOtherSDKWrapper;
};

}  // namespace OVPluginSDK::Android
