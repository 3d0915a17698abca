/*
 * Forwards each ad request to the adapter last given to Init, testing for null first so that
 * screens may ask at any time. The adapter is one static shared pointer, so setting another
 * redirects all later calls at once.
 */
#include "sdk/ex_ads_manager.hpp"

void EXADSManager::ShowBanner(const std::string& adsID) {
  if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID);
}

void EXADSManager::ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
  if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID, pos, camera);
}

void EXADSManager::HideBanner(const std::string& adsID) {
  if (m_ADSAdapter) m_ADSAdapter->HideBanner(adsID);
}

void EXADSManager::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
  if (m_ADSAdapter) m_ADSAdapter->ForceUpdatePosition(adsID, x, y);
}

void EXADSManager::PreLoadInterstitial() {
  if (m_ADSAdapter) m_ADSAdapter->PreLoadInterstitial();
}

void EXADSManager::PreLoadRewardedVideo() {
  if (m_ADSAdapter) m_ADSAdapter->PreLoadRewardedVideo();
}

// The 0 answered without an adapter equals OVAdsCode::None, so it cannot be taken for OK, which is
// 4.
std::int32_t EXADSManager::ShowInterstitial() { return m_ADSAdapter ? m_ADSAdapter->ShowInterstitial() : 0; }

std::int32_t EXADSManager::ShowRewardedVideo() { return m_ADSAdapter ? m_ADSAdapter->ShowRewardedVideo() : 0; }

bool EXADSManager::AdsIsPermission(const std::string& adsID) {
  return m_ADSAdapter && m_ADSAdapter->AdsIsPermission(adsID);
}

bool EXADSManager::AdsIsReady(const std::string& adsID) { return m_ADSAdapter && m_ADSAdapter->AdsIsReady(adsID); }
