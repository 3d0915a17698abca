/*
 * Forwards the game's plugin calls to Java objects by method name and JNI signature. The ads
 * methods share one private helper that checks for a missing Java object, while the analytics and
 * other-SDK classes check their own. Arguments must match the signature string in number, order
 * and type, because the compiler cannot check one against the other.
 */
#include "sdk/ov_plugins_android.hpp"

#include <memory>

namespace OVPluginSDK::Android {

namespace java = engine::java;

namespace {
// Both take one Java String; V returns nothing and Z a boolean, so a question sent with the first
// would bring back no answer.
constexpr const char* kIdOnly = "(Ljava/lang/String;)V";
constexpr const char* kIdQuestion = "(Ljava/lang/String;)Z";
}  // namespace

java::Value OVADSPluginAndroid::call(const char* method, const char* signature, const java::Args& args) {
  // The empty value returned here is what AsBool turns into false for AdsIsReady and IsPermission.
  if (!m_OVADSWarpper) return {};
  return m_OVADSWarpper->Call(method, signature, args);
}

void OVADSPluginAndroid::Create(const std::string& name) { call("Create", kIdOnly, {name}); }

void OVADSPluginAndroid::CreateCustom(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t width,
                                      std::int32_t height) {
  call("CreateCustom", "(Ljava/lang/String;IIII)V", {name, x, y, width, height});
}

void OVADSPluginAndroid::LoadAds(const std::string& name) { call("LoadAds", kIdOnly, {name}); }
void OVADSPluginAndroid::ShowAds(const std::string& name) { call("ShowAds", kIdOnly, {name}); }
void OVADSPluginAndroid::HideAds(const std::string& name) { call("HideAds", kIdOnly, {name}); }
bool OVADSPluginAndroid::AdsIsReady(const std::string& name) { return java::AsBool(call("AdsIsReady", kIdQuestion, {name})); }

void OVADSPluginAndroid::ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) {
  call("ForceUpdatePosition", "(Ljava/lang/String;II)V", {name, x, y});
}

void OVADSPluginAndroid::Destory(const std::string& name) { call("Destory", kIdOnly, {name}); }

bool OVADSPluginAndroid::IsPermission(const std::string& name) {
  return java::AsBool(call("IsPermission", kIdQuestion, {name}));
}

void OVAnalysisPluginAndroid::CustomEvent(const std::string& eventID, const OVAnalysisParameters& parameters) {
  if (!m_OVAnalysisWrapper) return;
  java::Value map;  // null when there are no parameters
  if (!parameters.empty()) {
    auto hashMap = std::make_shared<java::HashMap>();
    for (const auto& [key, value] : parameters) {
      // The variant holds either a string or a double, so when get_if finds no text the std::get
      // below cannot throw.
      if (const auto* text = std::get_if<std::string>(&value)) (*hashMap)[key] = *text;
      else (*hashMap)[key] = std::get<double>(value);
    }
    map = hashMap;
  }
  // The signature promises a java.util.HashMap, so `map` may hold only that or null.
  m_OVAnalysisWrapper->Call("CustomEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V", {eventID, map});
}

void OVOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName) {
  if (m_OVOtherSDKWrapper)
    m_OVOtherSDKWrapper->Call("CustomMethod", "(Ljava/lang/String;Ljava/lang/String;)V", {sdkName, methodName});
}

}  // namespace OVPluginSDK::Android
