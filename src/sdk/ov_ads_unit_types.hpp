#pragma once
// The three kinds of ad unit: a banner shows without a result, an interstitial keeps an interval
// between shows, a rewarded video reports whether it was watched to the end.

#include "sdk/ov_ads_unit.hpp"

namespace Orvek {

class OVBannerUnit : public OVAdsUnit {
 public:
  explicit OVBannerUnit(std::string adsID) : OVAdsUnit(std::move(adsID), false) {}
  // Shows and answers None: a shown banner reports nothing.
  OVAdsCode ShowAds() override;
};

class OVInterstitialUnit : public OVAdsUnit {
 public:
  explicit OVInterstitialUnit(std::string adsID) : OVAdsUnit(std::move(adsID), false) {}

  // autoShow: shows by itself whenever the interval is over; otherwise a request after the
  // interval shows. `time` <= 0: no interval.
  void Init(bool autoShow, float time);
  OVAdsCode ShowAds() override;
  void onAdLoaded() override { OVAdsUnit::onAdLoaded(); }
  void onAdFailedToLoad() override { OVAdsUnit::onAdFailedToLoad(); }
  void onAdClosed() override { Load(); }
  void onAdOpened() override {}

  void _interstitialTime(float dlt);
  OVAdsCode _showInterstitial();

 private:
  bool m_TimeFullAuto = false;
  float m_FullTime = 0;
  bool m_Timing = false;
  float m_CurTime = 0;
  bool m_TimeFull = false;
};

class OVRewardedvideoUnit : public OVAdsUnit {
 public:
  static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";

  explicit OVRewardedvideoUnit(std::string adsID) : OVAdsUnit(std::move(adsID), true) {}
  OVAdsCode ShowAds() override;
  void onAdLoaded() override { OVAdsUnit::onAdLoaded(); }
  void onAdFailedToLoad() override { OVAdsUnit::onAdFailedToLoad(); }
  void onAdClosed() override { Load(); }
  void onAdStarted() override {}
  // "complete" means watched to the end.
  void onAdRewarded(const std::string& type) override { _rewardedVideoOver(type == "complete"); }

  void _rewardedVideoOver(bool isOK);
};

}  // namespace Orvek
