/*
 * Keeps the units in a table keyed by id. Requests act on the unit directly, while SDK events go
 * through Loom and look the unit up when they run. Until Init fills the table, lookups find
 * nothing and requests answer Null or false. The remove-ads event drops the units other than
 * rewarded video and sets m_removeAds, which keeps later set-ups from adding such units again.
 */
#include "sdk/ov_ads_manager.hpp"

#include "sdk/loom.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"
#include "sdk/ov_plugin_sdk_utils.hpp"

namespace Orvek {

OVAdsManager& OVAdsManager::SP() {
  static OVAdsManager instance;
  return instance;
}

OVAdsManager::OVAdsManager() {
  m_ADSUnits.reserve(4);
  subscribeRemoveAds();
}

// Once per event manager: the game installs its own, so set-up subscribes again (a repeated
// subscription of the same target is not added twice).
void OVAdsManager::subscribeRemoveAds() {
  // Without an event manager the subscription is skipped, and Init tries again.
  if (OVEventManager::SP)
    OVEventManager::SP->AddEvent(Remove_ADS, OVEventHandler::Method(this, &OVAdsManager::onRemoveAds), this);
}

OVAdsManager::~OVAdsManager() {
  // Cleared only while this object is still the listener, so one registered later stays.
  if (OVPluginSDK::OVPluginSDKMgr::ADSListener() == this) OVPluginSDK::OVPluginSDKMgr::ADSListener(nullptr);
  if (OVEventManager::SP) OVEventManager::SP->RemoveAllEvent(this);
}

void OVAdsManager::Init(std::vector<std::unique_ptr<OVAdsUnit>> list, const std::string& adsConfig, float scaleFactor) {
  OVPluginSDK::OVPluginSDKMgr::InitADS(adsConfig, scaleFactor);
  // Set before the units load, so that their first events find a receiver.
  OVPluginSDK::OVPluginSDKMgr::ADSListener(this);
  Loom::Initialize();
  subscribeRemoveAds();
  m_ADSUnits.clear();
  for (std::unique_ptr<OVAdsUnit>& unit : list) {
    // Once ads are removed, a unit of another kind is neither created nor loaded; it stays in list
    // and is freed with it.
    if (!unit->IsRewardedVideoAds() && m_removeAds) continue;
    unit->Create();
    unit->Load();
    // The id is copied out before the unit is moved into the table. If two units share an id, the
    // later one replaces the earlier.
    const std::string id = unit->AdsID();
    m_ADSUnits.insert_or_assign(id, std::move(unit));
  }
}

OVAdsUnit* OVAdsManager::FindUnit(const std::string& adsID) const {
  auto it = m_ADSUnits.find(adsID);
  return it == m_ADSUnits.end() ? nullptr : it->second.get();
}

OVAdsCode OVAdsManager::ShowAds(const std::string& adsID) {
  OVAdsUnit* unit = FindUnit(adsID);
  return unit ? unit->ShowAds() : OVAdsCode::Null;
}

OVAdsCode OVAdsManager::ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
  OVAdsUnit* unit = FindUnit(adsID);
  if (!unit) return OVAdsCode::Null;
  const auto [x, y] = OVPluginSDK::OVPluginSDKUtils::GetCustomBannerPosition(pos, camera);
  const OVAdsCode result = unit->ShowAds();
  // The move follows whatever ShowAds answered, so a refused show still updates the position.
  unit->ForceUpdatePosition(x, y);
  return result;
}

void OVAdsManager::HideAds(const std::string& adsID) {
  if (OVAdsUnit* unit = FindUnit(adsID)) unit->HideAds();
}

bool OVAdsManager::AdsIsReady(const std::string& adsID) {
  OVAdsUnit* unit = FindUnit(adsID);
  return unit && unit->AdsIsReady();
}

bool OVAdsManager::AdsIsPermission(const std::string& adsID) {
  OVAdsUnit* unit = FindUnit(adsID);
  return unit && unit->IsPermission();
}

void OVAdsManager::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
  if (OVAdsUnit* unit = FindUnit(adsID)) unit->ForceUpdatePosition(x, y);
}

// The unit is looked up on the main thread too: the table may change there in the meantime.
template <class F>
void OVAdsManager::onMainThread(const std::string& adsID, F&& act) {
  // The id is copied into the std::any because the caller's string need not outlive this call. It
  // has to be held as a std::string, or the any_cast in the action throws.
  Loom::QueueOnMainThread(
      [this, act = std::forward<F>(act)](const std::any& id) {
        if (OVAdsUnit* unit = FindUnit(std::any_cast<const std::string&>(id))) act(*unit);
      },
      adsID);
}

void OVAdsManager::onAdLoaded(const std::string& adsID) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdLoaded(); });
}

// The error reason stops here; the unit learns only that loading failed.
void OVAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdFailedToLoad(); });
}

void OVAdsManager::onAdStarted(const std::string& adsID) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdStarted(); });
}

void OVAdsManager::onAdOpened(const std::string& adsID) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdOpened(); });
}

void OVAdsManager::onAdClosed(const std::string& adsID) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdClosed(); });
}

void OVAdsManager::onAdLeftApplication(const std::string& adsID) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdLeftApplication(); });
}

// The type is captured by value because the action runs after this call has returned; the amount
// is not passed on.
void OVAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
  onMainThread(adsID, [type](OVAdsUnit& unit) { unit.onAdRewarded(type); });
}

void OVAdsManager::onAdCompleted(const std::string& adsID) {
  onMainThread(adsID, [](OVAdsUnit& unit) { unit.onAdCompleted(); });
}

void OVAdsManager::onRemoveAds(const std::string&, const OVEventArgs&) {
  m_removeAds = true;
  // Ids are collected first and erased after the loop, since erasing the current entry would
  // invalidate the iterator the loop stands on.
  std::vector<std::string> removed;
  for (auto& [id, unit] : m_ADSUnits)
    if (!unit->IsRewardedVideoAds()) {
      unit->Destory();
      removed.push_back(id);
    }
  for (const std::string& id : removed) m_ADSUnits.erase(id);
}

}  // namespace Orvek
