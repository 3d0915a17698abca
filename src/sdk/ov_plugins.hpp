#pragma once
// The plugin SDK's three areas as the game sees them; each platform implements them.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace OVPluginSDK {

class OVADSPlugin {
 public:
  virtual ~OVADSPlugin() = default;
  // `name` is the ad unit id.
  virtual void Create(const std::string& name) = 0;
  virtual void CreateCustom(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height) = 0;
  virtual void LoadAds(const std::string& name) = 0;
  virtual void ShowAds(const std::string& name) = 0;
  virtual void HideAds(const std::string& name) = 0;
  virtual bool AdsIsReady(const std::string& name) = 0;
  virtual void ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) = 0;
  virtual void Destory(const std::string& name) = 0;
  virtual bool IsPermission(const std::string& name) = 0;
};

// An analytics parameter: a text or a number.
using OVAnalysisValue = std::variant<std::string, double>;
using OVAnalysisParameters = std::map<std::string, OVAnalysisValue>;

class OVAnalysisPlugin {
 public:
  virtual ~OVAnalysisPlugin() = default;
  // An empty map means "no parameters".
  virtual void CustomEvent(const std::string& eventID, const OVAnalysisParameters& parameters) = 0;
};

class OVOtherSDKPlugin {
 public:
  virtual ~OVOtherSDKPlugin() = default;
  virtual void CustomMethod(const std::string& /*sdkName*/, const std::string& /*methodName*/) {}
};

}  // namespace OVPluginSDK
