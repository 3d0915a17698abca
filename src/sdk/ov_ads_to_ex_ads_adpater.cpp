/*
 * Forwards the game's ad calls to the plugin SDK's ad manager and builds the units that manager
 * works with. Init has to come first: it creates the units, hands them over with the config, and
 * then sets the m_Init flag that the other instance calls check. Banner calls and questions name
 * their unit by id, while the interstitial and rewarded shows take theirs from EXADSManager's
 * static strings and return the result code as a plain integer.
 */
#include "sdk/ov_ads_to_ex_ads_adpater.hpp"

#include "sdk/ex_ads_manager.hpp"
#include "sdk/ex_help_utils.hpp"
#include "sdk/ov_ads_manager.hpp"
#include "sdk/ov_ads_unit_types.hpp"

using Orvek::OVAdsCode;
using Orvek::OVAdsManager;

std::vector<std::unique_ptr<Orvek::OVAdsUnit>> OVAdsToEXAdsAdpater::createOVAdsUnit(bool isZhAds) {
  // The suffix is written into EXADSManager's own strings, so ShowInterstitial and
  // ShowRewardedVideo later ask for the same ids the units were built with. Another call would
  // append it again; m_Init keeps one adapter from doing that.
  if (isZhAds && EXHelpUtils::SystemLanguage() == "zh-cn")
    for (std::string* id : {&EXADSManager::BannerAdsID, &EXADSManager::RectAdsID, &EXADSManager::InterstitialAdsID,
                            &EXADSManager::RewardedvideoAdsID})
      *id += "-zh";
  std::vector<std::unique_ptr<Orvek::OVAdsUnit>> list;
  list.reserve(4);
  list.push_back(std::make_unique<Orvek::OVBannerUnit>(EXADSManager::BannerAdsID));
  list.push_back(std::make_unique<Orvek::OVBannerUnit>(EXADSManager::RectAdsID));
  auto interstitial = std::make_unique<Orvek::OVInterstitialUnit>(EXADSManager::InterstitialAdsID);
  // Init hands the unit's address to the scheduler. Moving the unique_ptr into the list does not
  // move the unit itself, so that address stays valid.
  interstitial->Init(false, 180);
  list.push_back(std::move(interstitial));
  list.push_back(std::make_unique<Orvek::OVRewardedvideoUnit>(EXADSManager::RewardedvideoAdsID));
  for (auto& unit : list) unit->SetReLoadTime(45);
  return list;
}

void OVAdsToEXAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
  if (m_Init) return;
  OVAdsManager::SP().Init(createOVAdsUnit(isZhAds), adsConfig, scaleFactor);
  m_Init = true;
}

void OVAdsToEXAdsAdpater::ShowBanner(const std::string& adsID) {
  if (m_Init) OVAdsManager::SP().ShowAds(adsID);
}

void OVAdsToEXAdsAdpater::ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
  if (m_Init) OVAdsManager::SP().ShowAds(adsID, pos, camera);
}

void OVAdsToEXAdsAdpater::HideBanner(const std::string& adsID) {
  if (m_Init) OVAdsManager::SP().HideAds(adsID);
}

void OVAdsToEXAdsAdpater::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
  if (m_Init) OVAdsManager::SP().ForceUpdatePosition(adsID, x, y);
}

std::int32_t OVAdsToEXAdsAdpater::ShowInterstitial() {
  if (!m_Init) return static_cast<std::int32_t>(OVAdsCode::Error);
  return static_cast<std::int32_t>(OVAdsManager::SP().ShowAds(EXADSManager::InterstitialAdsID));
}

std::int32_t OVAdsToEXAdsAdpater::ShowRewardedVideo() {
  if (!m_Init) return static_cast<std::int32_t>(OVAdsCode::Error);
  return static_cast<std::int32_t>(OVAdsManager::SP().ShowAds(EXADSManager::RewardedvideoAdsID));
}

bool OVAdsToEXAdsAdpater::AdsIsPermission(const std::string& adsID) {
  return m_Init && OVAdsManager::SP().AdsIsPermission(adsID);
}

bool OVAdsToEXAdsAdpater::AdsIsReady(const std::string& adsID) { return m_Init && OVAdsManager::SP().AdsIsReady(adsID); }
