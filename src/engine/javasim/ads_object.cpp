/*
 * Simulates an ad SDK: calls from the game change per-unit records, and Frame later makes the
 * screen match them. Call takes a method name and changes units_ under mutex_, then asks the main
 * thread for a Frame. A load is a delayed worker job ending in FinishLoad, and a full-screen show
 * ends in EndShow. Objects on screen are created and destroyed in Frame, so other threads only
 * leave flags and doomed overlays for it. The mutex is not recursive, so it is released before
 * anything that may call back into this object.
 */
#include "engine/javasim/ads_object.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/javasim/full_screen_ad.hpp"
#include "engine/javasim/overlay_layer.hpp"
#include "engine/ui/image.hpp"
#include "engine/platform/log.hpp"

namespace engine::javasim {
namespace {
// JNI notation for a method that takes one String and returns nothing.
constexpr const char* kIdSignature = "(Ljava/lang/String;)V";
constexpr Color kFrame{0.36f, 0.38f, 0.42f, 1};    // #5c616b
constexpr Color kPanel{0.93f, 0.94f, 0.95f, 1};    // #edeff2
constexpr Color kBadge{0.98f, 0.76f, 0.18f, 1};    // #fac22e
constexpr Color kInk{0.30f, 0.32f, 0.36f, 1};      // #4d525c
constexpr float kFrameWidth = 4;

// A test ad as ad networks show one: a framed grey panel with an "Ad" badge in its corner and
// what the unit is in the middle. It fills exactly the size the game reserved for it.
GameObject* MakePlaceholder(const std::string& id, const std::string& kind, Vec2 size) {
  GameObject* strip = AddBox(OverlayCanvas(), "adStrip_" + id, {}, size, kFrame, false);
  GameObject* panel = AddCover(strip, "adPanel", kPanel);
  panel->rect().SetOffsetMin({kFrameWidth, kFrameWidth});
  panel->rect().SetOffsetMax({-kFrameWidth, -kFrameWidth});
  panel->GetComponent<Image>()->raycastTarget = false;
  GameObject* badge = AddBox(panel, "adBadge", {}, {52, 30}, kBadge, false);
  // Anchors and pivot all sit in the panel's top-left corner, so the offset below means 6 units in
  // and 6 down.
  badge->rect().anchorMin = badge->rect().anchorMax = badge->rect().pivot = {0, 1};
  badge->rect().anchoredPosition = {6, -6};
  AddLabel(badge, "adBadgeLabel", {}, {52, 30}, "Ad", 22, kInk);
  // An id equal to its kind is not written twice: "banner" reads "Test ad · banner", while
  // "banner-zh" reads "Test ad · banner · banner-zh".
  const std::string what = "Test ad · " + (id == kind ? id : kind + " · " + id);
  // The text size is a third of the strip's height, at most 28: a height of 100 gives 33, cut to
  // 28, and a height of 60 gives 20.
  AddLabel(strip, "adStripLabel", {}, {size.x - 120, size.y - 2 * kFrameWidth}, what,
           std::min(28, static_cast<int>(size.y / 3)), kInk);
  return strip;
}

// A strip is moved wholly onto the screen: a real ad view is never drawn outside its window.
Vec2 KeepOnScreen(Vec2 centre, Vec2 size) {
  const Vec2 topLeft = OverlayPointFromScreen({0, 0});  // the canvas's half size, y up
  // How far the centre may move from the middle. On a 640 x 1136 canvas a 640 x 100 strip gets 0
  // sideways and 568 - 50 = 518 up or down. The floor of 0 centres a strip larger than the screen
  // and keeps clamp's lower bound from passing its upper one.
  const float halfW = std::max(0.0f, -topLeft.x - size.x / 2), halfH = std::max(0.0f, topLeft.y - size.y / 2);
  return {std::clamp(centre.x, -halfW, halfW), std::clamp(centre.y, -halfH, halfH)};
}

// Where a strip sits when the game has not placed it: banners along the top (the bottom belongs
// to the inventory bar), the rect ad in the middle.
Vec2 UsualCentre(AdKind kind, Vec2 size) {
  const Vec2 topLeft = OverlayPointFromScreen({0, 0});
  return kind == AdKind::Banner ? Vec2{0, topLeft.y - size.y / 2} : Vec2{};
}
}  // namespace

AdsObject::AdsObject(AdsMode mode, AdConfig config, java::ObjectRef listener, std::shared_ptr<ClockedWorker> worker,
                     std::shared_ptr<MainThreadQueue> mainThread)
    : mode_(mode),
      config_(std::move(config)),
      listener_(std::move(listener)),
      worker_(std::move(worker)),
      mainThread_(std::move(mainThread)) {}

// Every method needs a text id first, even IsPermission, which does not use it. The two questions,
// AdsIsReady and IsPermission, return from their branches; the other known methods go on to
// request a Frame.
java::Value AdsObject::Call(const std::string& method, const std::string&, const java::Args& args) {
  const std::string* id = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
  if (!id) {
    LogError("ads: " + method + " needs the ad unit id first");
    return {};
  }
  // A missing argument counts as 0.
  auto number = [&](std::size_t i) { return static_cast<float>(i < args.size() ? java::AsInt(args[i]) : 0); };
  if (method == "Create") {
    Create(*id, std::nullopt, std::nullopt);
  } else if (method == "CreateCustom") {
    Create(*id, Vec2{number(1), number(2)}, Vec2{number(3), number(4)});
  } else if (method == "LoadAds") {
    Load(*id);
  } else if (method == "ShowAds") {
    Show(*id);
  } else if (method == "HideAds") {
    std::lock_guard lock(mutex_);
    // Only wanted is cleared; loaded stays, so a later ShowAds brings the strip back without a new
    // load.
    if (auto it = units_.find(*id); it != units_.end() && !IsFullScreen(it->second)) it->second.wanted = false;
  } else if (method == "Destory") {
    std::lock_guard lock(mutex_);
    if (auto it = units_.find(*id); it != units_.end()) {
      doomed_.push_back(it->second.overlay);  // destroyed on the main thread
      units_.erase(it);
    }
  } else if (method == "ForceUpdatePosition") {
    std::lock_guard lock(mutex_);
    if (auto it = units_.find(*id); it != units_.end()) it->second.centre = Vec2{number(1), number(2)};
  } else if (method == "AdsIsReady") {
    std::lock_guard lock(mutex_);
    auto it = units_.find(*id);
    return it != units_.end() && it->second.loaded;
  } else if (method == "IsPermission") {
    return mode_ != AdsMode::NoPermission;
  } else {
    LogError("ads: no method " + method + " on " + ClassName());
    return {};
  }
  // The branches have released mutex_ by now, which Frame needs to take. The weak pointer keeps a
  // queued call from prolonging this object's life.
  mainThread_->Run([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->Frame();
  });
  return {};
}

// A unit of unknown kind counts as not full-screen, so callers that need its shape must test for
// it themselves.
bool AdsObject::IsFullScreen(const Unit& unit) const {
  return unit.shape && (unit.shape->kind == AdKind::Interstitial || unit.shape->kind == AdKind::RewardedVideo);
}

void AdsObject::Create(const std::string& id, std::optional<Vec2> centre, std::optional<Vec2> pixelSize) {
  std::lock_guard lock(mutex_);
  // Creating an existing id again reuses its record: the load state stays, and so do the position
  // and size unless new ones are given.
  Unit& unit = units_[id];
  unit.shape = config_.UnitFor(id);
  if (!unit.shape) LogWarning("ads: unit '" + id + "' is of no known kind; it will not load");
  if (centre) unit.centre = centre;
  if (pixelSize) unit.pixelSize = pixelSize;
}

void AdsObject::Load(const std::string& id) {
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    auto it = units_.find(id);
    // The order matters: the first test guards the iterator the later ones read. A load already
    // under way returns with no second report.
    if (it == units_.end()) failure = "not created";
    else if (!it->second.shape) failure = "unknown ad unit";
    else if (it->second.loading) return;
    else if (mode_ == AdsMode::NoFill) failure = "no fill";
    if (it != units_.end()) it->second.loading = failure.empty();
  }
  if (!failure.empty()) {
    // Failures arrive after the same delay as a successful load, not from inside LoadAds.
    Report(config_.loadSeconds, "onAdFailedToLoad", "(Ljava/lang/String;Ljava/lang/String;)V", {id, failure});
    return;
  }
  worker_->Post(config_.loadSeconds, [weak = weak_from_this(), id] {
    if (auto self = weak.lock()) self->FinishLoad(id);
  });
}

// Runs on the worker thread, so it may call the listener directly instead of going through Report.
void AdsObject::FinishLoad(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    auto it = units_.find(id);
    if (it == units_.end() || !it->second.loading) return;  // destroyed meanwhile
    it->second.loading = false;
    it->second.loaded = true;
  }
  mainThread_->Run([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->Frame();
  });
  // Called with the lock released, so the listener may call ShowAds or any other method from here.
  if (listener_) listener_->Call("onAdLoaded", kIdSignature, {id});
}

void AdsObject::Show(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = units_.find(id);
  if (it == units_.end()) {
    LogWarning("ads: ShowAds of unit '" + id + "', which was never created");
    return;
  }
  Unit& unit = it->second;
  if (!IsFullScreen(unit)) {
    // A strip may be asked for before it has loaded; SyncStrip shows it once both flags are set.
    unit.wanted = true;
    return;
  }
  // showPending covers the time between this call and the Frame that starts the ad, and overlay
  // the time it is on screen.
  if (!unit.loaded || unit.overlay || unit.showPending) {
    LogWarning("ads: unit '" + id + "' has nothing ready to show");
    return;
  }
  // The load is used up here, so showing the unit again takes another LoadAds.
  unit.loaded = false;
  unit.showPending = true;
}

// Called when a full-screen ad finishes. A unit destroyed during its show reports nothing more. A
// rewarded video skipped early still sends onAdRewarded, with "skipped" and an amount of 0, but no
// onAdCompleted.
void AdsObject::EndShow(const std::string& id, bool completed) {
  bool video = false;
  float amount = 0;
  {
    std::lock_guard lock(mutex_);
    auto it = units_.find(id);
    if (it == units_.end()) return;
    it->second.overlay = nullptr;
    video = it->second.shape && it->second.shape->kind == AdKind::RewardedVideo;
    amount = it->second.shape ? it->second.shape->reward : 0;
  }
  if (video) {
    if (completed) Report(0, "onAdCompleted", kIdSignature, {id});
    Report(0, "onAdRewarded", "(Ljava/lang/String;Ljava/lang/String;F)V",
           {id, std::string(completed ? "complete" : "skipped"), completed ? amount : 0.0f});
  }
  Report(0, "onAdClosed", kIdSignature, {id});
}

// The job holds the listener itself rather than this object, so a report already posted does not
// depend on the ads object still existing. Reports posted one after another with no delay keep
// their order.
void AdsObject::Report(double delaySeconds, std::string method, std::string signature, java::Args args) {
  if (!listener_) return;
  worker_->Post(delaySeconds, [listener = listener_, method = std::move(method), signature = std::move(signature),
                               args = std::move(args)] { listener->Call(method, signature, args); });
}

// Runs within Frame, with mutex_ held and unit.shape known to be set.
void AdsObject::SyncStrip(const std::string& id, Unit& unit) {
  const bool visible = unit.wanted && unit.loaded;
  if (!visible) {
    if (unit.overlay) World::Current()->Destroy(unit.overlay.get());
    unit.overlay = nullptr;
    return;
  }
  const float pixelsPerUnit = OverlayPixelsPerUnit();
  // CreateCustom's pixels become canvas units here: 320 pixels at 2 pixels per unit make 160.
  const Vec2 size = unit.pixelSize ? Vec2{unit.pixelSize->x / pixelsPerUnit, unit.pixelSize->y / pixelsPerUnit}
                                   : unit.shape->size;
  if (!unit.overlay) {
    unit.overlay = MakePlaceholder(id, AdKindName(unit.shape->kind), size);
    unit.overlay->SetAsFirstSibling();  // under any full-screen ad or dialog
  }
  // Size and place are set again on each pass, so ForceUpdatePosition and a changed screen scale
  // reach a strip that already exists.
  unit.overlay->rect().sizeDelta = size;
  unit.overlay->rect().anchoredPosition =
      KeepOnScreen(unit.centre ? OverlayPointFromScreen(*unit.centre) : UsualCentre(unit.shape->kind, size), size);
}

void AdsObject::Frame() {
  // Without a world nothing is consumed; doomed overlays and pending shows wait for a later Frame.
  if (!World::Current()) return;
  std::vector<std::pair<std::string, AdKind>> starting;
  {
    std::lock_guard lock(mutex_);
    for (const Ref<GameObject>& o : doomed_)
      if (o) World::Current()->Destroy(o.get());
    doomed_.clear();
    for (auto& [id, unit] : units_) {
      if (!unit.shape) continue;
      if (!IsFullScreen(unit)) {
        SyncStrip(id, unit);
      } else if (unit.showPending) {
        unit.showPending = false;
        starting.emplace_back(id, unit.shape->kind);
      }
    }
  }
  // Shows start outside the lock because their callback leads to EndShow, which takes mutex_
  // itself.
  for (const auto& [id, kind] : starting) {
    FullScreenAd* ad = FullScreenAd::Show(id, kind, config_, [weak = weak_from_this(), id = id](bool completed) {
      if (auto self = weak.lock()) self->EndShow(id, completed);
    });
    {
      std::lock_guard lock(mutex_);
      // Looked up again, since another thread may have destroyed the unit while the lock was free.
      if (auto it = units_.find(id); it != units_.end()) it->second.overlay = &ad->gameObject();
    }
    Report(0, "onAdOpened", kIdSignature, {id});
    if (kind == AdKind::RewardedVideo) Report(0, "onAdStarted", kIdSignature, {id});
  }
}

}  // namespace engine::javasim
