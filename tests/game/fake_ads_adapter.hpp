#pragma once
// An ads adapter for tests: no banners or interstitials; a rewarded video is permitted and ready
// unless a test says otherwise, and each one asked for is counted.

#include <cstdint>
#include <string>

#include "sdk/ex_ads_manager.hpp"
#include "sdk/i_ads_adapter.hpp"
#include "sdk/ov_ads_code.hpp"

struct FakeAds : IADSAdapter {
  bool permission = true, ready = true;
  int videosShown = 0;
  void ShowBanner(const std::string&) override {}
  void ShowBanner(const std::string&, engine::Vec2, const engine::Camera*) override {}
  void HideBanner(const std::string&) override {}
  void ForceUpdatePosition(const std::string&, std::int32_t, std::int32_t) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  std::int32_t ShowInterstitial() override { return 0; }
  std::int32_t ShowRewardedVideo() override {
    ++videosShown;
    return static_cast<std::int32_t>(Orvek::OVAdsCode::OK);
  }
  bool AdsIsPermission(const std::string& id) override { return permission && id == EXADSManager::RewardedvideoAdsID; }
  bool AdsIsReady(const std::string& id) override { return ready && id == EXADSManager::RewardedvideoAdsID; }
};
