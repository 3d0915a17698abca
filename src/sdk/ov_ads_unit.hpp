#pragma once
// One ad unit: keeps itself loaded, retries a failed load every m_ReLoadTime seconds of scheduler
// time, and decides whether a show request may go to Java. Main thread only.

#include <memory>
#include <string>

#include "sdk/ov_ads_code.hpp"
#include "sdk/ov_plugins.hpp"
#include "timing/ov_schedule.hpp"

namespace Orvek {

class OVAdsUnit {
 public:
  OVAdsUnit(std::string adsID, bool isRewardedvideo);
  virtual ~OVAdsUnit();
  OVAdsUnit(const OVAdsUnit&) = delete;
  OVAdsUnit& operator=(const OVAdsUnit&) = delete;

  const std::string& AdsID() const { return m_AdsID; }
  bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
  bool IsFailed() const { return m_IsFailed; }
  float ReLoadTime() const { return m_ReLoadTime; }

  virtual OVAdsCode ShowAds() { return OVAdsCode::None; }
  virtual void HideAds();
  virtual bool AdsIsReady();
  virtual void ForceUpdatePosition(std::int32_t x, std::int32_t y);
  virtual void Destory();
  virtual bool IsPermission();
  virtual void onAdLoaded();
  virtual void onAdFailedToLoad();
  virtual void onAdOpened() {}
  virtual void onAdClosed() {}
  virtual void onAdLeftApplication() {}
  virtual void onAdStarted() {}
  virtual void onAdRewarded(const std::string& /*type*/) {}
  virtual void onAdCompleted() {}

  // Takes the ads plugin and creates the unit on the Java side.
  void Create();
  void Load();
  void SetReLoadTime(float time) { m_ReLoadTime = time; }
  void _timerLoadAds(float dlt);

 protected:
  OVLoopHandler reloadTimer() { return OVLoopHandler::Method(this, &OVAdsUnit::_timerLoadAds); }

  std::string m_AdsID;
  bool m_IsRewardedVideoAds;
  std::shared_ptr<OVPluginSDK::OVADSPlugin> m_OVADSPlugin;
  float m_ReLoadTime = 45;
  bool m_IsFailed = false;
};

}  // namespace Orvek
