#pragma once
// What the game's ad facade needs of an ad system. The two show requests answer OVAdsCode values.

#include <cstdint>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Camera;
}

class IADSAdapter {
 public:
  virtual ~IADSAdapter() = default;
  virtual void ShowBanner(const std::string& adsID) = 0;
  virtual void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) = 0;
  virtual void HideBanner(const std::string& adsID) = 0;
  virtual void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) = 0;
  virtual void PreLoadInterstitial() = 0;
  virtual void PreLoadRewardedVideo() = 0;
  virtual std::int32_t ShowInterstitial() = 0;
  virtual std::int32_t ShowRewardedVideo() = 0;
  virtual bool AdsIsPermission(const std::string& adsID) = 0;
  virtual bool AdsIsReady(const std::string& adsID) = 0;
};
