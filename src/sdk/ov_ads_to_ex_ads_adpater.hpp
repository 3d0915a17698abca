#pragma once
// The game's ad facade onto the plugin SDK's ad manager; creates the game's four ad units.
// Before Init, commands do nothing, questions answer false and show requests answer Error.

#include <memory>
#include <vector>

#include "sdk/i_ads_adapter.hpp"
#include "sdk/ov_ads_unit.hpp"

class OVAdsToEXAdsAdpater : public IADSAdapter {
 public:
  // Only the first call counts. isZhAds: ids get "-zh" when the system language is zh-cn.
  void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds);

  void ShowBanner(const std::string& adsID) override;
  void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) override;
  void HideBanner(const std::string& adsID) override;
  void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) override;
  void PreLoadInterstitial() override {}   // units load themselves
  void PreLoadRewardedVideo() override {}
  std::int32_t ShowInterstitial() override;
  std::int32_t ShowRewardedVideo() override;
  bool AdsIsPermission(const std::string& adsID) override;
  bool AdsIsReady(const std::string& adsID) override;

  // Banner, rectangle, interstitial (manual, 180 s apart) and rewarded video, in that order.
  static std::vector<std::unique_ptr<Orvek::OVAdsUnit>> createOVAdsUnit(bool isZhAds);

 private:
  bool m_Init = false;
};
