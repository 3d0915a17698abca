/*
 * Decides for each kind of unit whether a show request reaches the plugin and what the caller is
 * told. The interstitial also counts scheduler time in _interstitialTime, which ShowAds depends on
 * through m_TimeFull and m_Timing.
 */
#include "sdk/ov_ads_unit_types.hpp"

#include "timing/ov_event_manager.hpp"

namespace Orvek {

OVAdsCode OVBannerUnit::ShowAds() {
  if (m_OVADSPlugin) m_OVADSPlugin->ShowAds(m_AdsID);
  return OVAdsCode::None;
}

void OVInterstitialUnit::Init(bool autoShow, float time) {
  m_TimeFullAuto = autoShow;
  m_FullTime = time;
  if (time > 0) {
    m_Timing = true;
    if (OVSchedule::SP)
      OVSchedule::SP->AddScheduleEntry(OVLoopHandler::Method(this, &OVInterstitialUnit::_interstitialTime), this, false);
  }
}

OVAdsCode OVInterstitialUnit::ShowAds() {
  if (m_TimeFullAuto) return OVAdsCode::None;
  if (m_FullTime <= 0) return _showInterstitial();
  // The first interval counts from Init, so with 180 an early request gets None until 180 s have
  // been counted.
  if (!m_TimeFull) return OVAdsCode::None;
  const OVAdsCode result = _showInterstitial();
  if (result == OVAdsCode::OK) {
    // A new interval starts; a NoReady result leaves the unit due for the next request.
    m_TimeFull = false;
    m_Timing = true;
  }
  return result;
}

void OVInterstitialUnit::_interstitialTime(float dlt) {
  if (!m_Timing) return;
  m_CurTime += dlt;
  if (m_CurTime < m_FullTime) return;
  if (!m_TimeFullAuto) {
    m_TimeFull = true;
    // Counting stops until a show succeeds, so time spent waiting for a request is not credited to
    // the next interval.
    m_Timing = false;
    m_CurTime = 0;
  } else if (!m_IsFailed && _showInterstitial() == OVAdsCode::OK) {
    // Reset only after a real show; otherwise the time stays past the limit and each later tick
    // tries again.
    m_CurTime = 0;
  }
}

OVAdsCode OVInterstitialUnit::_showInterstitial() {
  if (!AdsIsReady()) return OVAdsCode::NoReady;
  // AdsIsReady answers false without a plugin, so the pointer is set here.
  m_OVADSPlugin->ShowAds(m_AdsID);
  return OVAdsCode::OK;
}

OVAdsCode OVRewardedvideoUnit::ShowAds() {
  if (!IsPermission()) return OVAdsCode::NoPermission;
  if (!AdsIsReady()) return OVAdsCode::NoReady;
  m_OVADSPlugin->ShowAds(m_AdsID);
  return OVAdsCode::OK;
}

void OVRewardedvideoUnit::_rewardedVideoOver(bool isOK) {
  if (OVEventManager::SP) OVEventManager::SP->ExecuteEvent(RewardedVideoOver_ADS, {isOK});
}

}  // namespace Orvek
