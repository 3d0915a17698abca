#pragma once
// The ads object InitAds answers: one record per ad unit id, loads that finish on the worker
// thread, and overlays for what is shown. Every listener call is made from the worker thread,
// as a phone's ad network makes them from its own threads.
//
// Methods (first argument the unit id): Create, CreateCustom(id, x, y, width, height),
// LoadAds, ShowAds, HideAds, Destory, ForceUpdatePosition(id, x, y), AdsIsReady, IsPermission.
// Positions are the unit's centre in screen pixels from the top-left corner; CreateCustom's
// size is in screen pixels too. Banners and rect ads are labelled strips ("adStrip_<id>") that
// show once loaded; they leave taps to what lies below. An interstitial or rewarded video must
// be ready to show and is used up by showing.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/javasim/ad_config.hpp"
#include "engine/javasim/ads_mode.hpp"
#include "engine/javasim/clocked_worker.hpp"
#include "engine/javasim/main_thread_queue.hpp"
#include "engine/platform/java_bridge.hpp"

namespace engine::javasim {

class AdsObject : public java::JavaObject, public std::enable_shared_from_this<AdsObject> {
 public:
  AdsObject(AdsMode mode, AdConfig config, java::ObjectRef listener, std::shared_ptr<ClockedWorker> worker,
            std::shared_ptr<MainThreadQueue> mainThread);

  std::string ClassName() const override { return "com.orvek.ovpluginsdk.OVAds"; }
  java::Value Call(const std::string& method, const std::string& signature, const java::Args& args) override;

  // Main thread: the overlays follow the units (strips shown, moved, hidden; shows started).
  void Frame();

 private:
  struct Unit {
    std::optional<AdUnitShape> shape;  // nothing: an id of no known kind
    std::optional<Vec2> centre;      // screen pixels; nothing: the kind's usual place
    std::optional<Vec2> pixelSize;
    bool loading = false, loaded = false, wanted = false, showPending = false;
    Ref<GameObject> overlay;
  };

  void Create(const std::string& id, std::optional<Vec2> centre, std::optional<Vec2> pixelSize);
  void Load(const std::string& id);
  void Show(const std::string& id);
  void FinishLoad(const std::string& id);
  void EndShow(const std::string& id, bool completed);
  void SyncStrip(const std::string& id, Unit& unit);
  // Posts a listener call to the worker.
  void Report(double delaySeconds, std::string method, std::string signature, java::Args args);
  bool IsFullScreen(const Unit& unit) const;

  const AdsMode mode_;
  const AdConfig config_;
  const java::ObjectRef listener_;
  const std::shared_ptr<ClockedWorker> worker_;
  const std::shared_ptr<MainThreadQueue> mainThread_;
  std::mutex mutex_;
  std::map<std::string, Unit> units_;
  std::vector<Ref<GameObject>> doomed_;  // overlays of destroyed units
};

}  // namespace engine::javasim
