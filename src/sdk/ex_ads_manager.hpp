#pragma once
// The only ad interface the game's screens use, over an exchangeable adapter. Until an adapter is
// set (about a tenth of a second after start-up, or never without an ads config) commands do
// nothing, questions answer false and show requests answer 0.

#include <memory>
#include <string>

#include "sdk/i_ads_adapter.hpp"

// Kinds of ad the SDK knows; the game picks units by id instead.
enum class AdsType { interestitial = 0, banner = 1, cube = 2 };

class EXADSManager {
 public:
  static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";
  // Unit ids; the adapter may give them a language suffix, and every later use sees that.
  static inline std::string BannerAdsID = "banner";
  static inline std::string RectAdsID = "rect";
  static inline std::string InterstitialAdsID = "interstitial";
  static inline std::string RewardedvideoAdsID = "rewardedvideo";

  static void Init(std::shared_ptr<IADSAdapter> adapter) { m_ADSAdapter = std::move(adapter); }
  static IADSAdapter* Adapter() { return m_ADSAdapter.get(); }

  static void ShowBanner(const std::string& adsID);
  static void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
  static void HideBanner(const std::string& adsID);
  static void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y);
  static void PreLoadInterstitial();
  static void PreLoadRewardedVideo();
  static std::int32_t ShowInterstitial();
  static std::int32_t ShowRewardedVideo();
  static bool AdsIsPermission(const std::string& adsID);
  static bool AdsIsReady(const std::string& adsID);

 private:
  static inline std::shared_ptr<IADSAdapter> m_ADSAdapter;
};
