/*
 * Passes a unit's commands to the ads plugin under the unit's id and keeps retrying failed loads.
 * Create has to run before the rest: without a plugin, commands do nothing and questions answer
 * false. A failed load starts the reload timer, the timer calls Load, and the next result either
 * cancels the timer or starts it again.
 */
#include "sdk/ov_ads_unit.hpp"

#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace Orvek {

OVAdsUnit::OVAdsUnit(std::string adsID, bool isRewardedvideo)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedvideo) {}

OVAdsUnit::~OVAdsUnit() {
  // The scheduler keeps the unit's address as the owner of its timers.
  if (OVSchedule::SP) OVSchedule::SP->RemoveAllSchedule(this);
}

void OVAdsUnit::Create() {
  // The unit keeps its own shared reference, so the plugin lives at least as long as the unit
  // holds it.
  m_OVADSPlugin = OVPluginSDK::OVPluginSDKMgr::OVADSPlugin();
  if (m_OVADSPlugin) m_OVADSPlugin->Create(m_AdsID);
}

void OVAdsUnit::Load() {
  if (m_OVADSPlugin) m_OVADSPlugin->LoadAds(m_AdsID);
}

void OVAdsUnit::HideAds() {
  if (m_OVADSPlugin) m_OVADSPlugin->HideAds(m_AdsID);
}

bool OVAdsUnit::AdsIsReady() { return m_OVADSPlugin && m_OVADSPlugin->AdsIsReady(m_AdsID); }

void OVAdsUnit::ForceUpdatePosition(std::int32_t x, std::int32_t y) {
  if (m_OVADSPlugin) m_OVADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

void OVAdsUnit::Destory() {
  if (m_OVADSPlugin) m_OVADSPlugin->Destory(m_AdsID);
}

bool OVAdsUnit::IsPermission() { return m_OVADSPlugin && m_OVADSPlugin->IsPermission(m_AdsID); }

void OVAdsUnit::onAdLoaded() {
  m_IsFailed = false;
  // A timer left from an earlier failure would load again over the ad that has just arrived.
  if (OVSchedule::SP) OVSchedule::SP->RemoveSchedule(reloadTimer(), this);
}

void OVAdsUnit::onAdFailedToLoad() {
  m_IsFailed = true;
  // Adding it again restarts the countdown of the timer that is already there.
  if (OVSchedule::SP) OVSchedule::SP->AddScheduleTimer(reloadTimer(), this, m_ReLoadTime, false);
}

void OVAdsUnit::_timerLoadAds(float) { Load(); }

}  // namespace Orvek
