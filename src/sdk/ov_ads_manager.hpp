#pragma once
// Owns the ad units, receives every ad event from Java and routes it to the unit by id. Java's
// events arrive on its own threads; each one is carried to the main thread through Loom before it
// touches a unit, since units change the scheduler, post events and call Java.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "sdk/i_ov_ads_listener.hpp"
#include "sdk/ov_ads_unit.hpp"
#include "timing/ov_event_manager.hpp"

namespace engine {
class Camera;
}

namespace Orvek {

class OVAdsManager : public IOVADSListener {
 public:
  static inline const std::string Remove_ADS = "RemoveADS";
  static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";

  // Made on first use.
  static OVAdsManager& SP();
  static void Empty() { SP(); }

  // Subscribes to "RemoveADS" on the event manager.
  OVAdsManager();
  ~OVAdsManager() override;
  OVAdsManager(const OVAdsManager&) = delete;
  OVAdsManager& operator=(const OVAdsManager&) = delete;

  // Starts the ads SDK, becomes its listener and creates and loads each unit of `list`. A second
  // set-up replaces the units of the first (the SDK's ads object is a new one too).
  void Init(std::vector<std::unique_ptr<OVAdsUnit>> list, const std::string& adsConfig, float scaleFactor);

  OVAdsCode ShowAds(const std::string& adsID);
  // Shows the unit, then moves it to the screen point of `pos` (see OVPluginSDKUtils).
  OVAdsCode ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
  void HideAds(const std::string& adsID);
  bool AdsIsReady(const std::string& adsID);
  bool AdsIsPermission(const std::string& adsID);
  void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y);

  // Any thread: each is queued and acts on the main thread in the next frame.
  void onAdLoaded(const std::string& adsID) override;
  void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
  void onAdStarted(const std::string& adsID) override;
  void onAdOpened(const std::string& adsID) override;
  void onAdClosed(const std::string& adsID) override;
  void onAdLeftApplication(const std::string& adsID) override;
  void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
  void onAdCompleted(const std::string& adsID) override;

  // Null for an id not in the table.
  OVAdsUnit* FindUnit(const std::string& adsID) const;
  std::size_t UnitCount() const { return m_ADSUnits.size(); }

 private:
  template <class F>
  void onMainThread(const std::string& adsID, F&& act);
  void subscribeRemoveAds();
  void onRemoveAds(const std::string& tag, const OVEventArgs& args);

  std::unordered_map<std::string, std::unique_ptr<OVAdsUnit>> m_ADSUnits;
  bool m_removeAds = false;
};

}  // namespace Orvek
