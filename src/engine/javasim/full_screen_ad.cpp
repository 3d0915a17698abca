/*
 * Draws a full-screen ad out of overlay widgets and runs it to its end. Show builds the cover,
 * attaches the component to it and stores the start time; Update compares that time with the
 * length on each call. A video closes itself as completed when its time is up, an interstitial
 * only reveals its close button. The timer and the buttons all end in Close, which reports the
 * result once.
 */
#include "engine/javasim/full_screen_ad.hpp"

#include <cmath>

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/javasim/overlay_layer.hpp"

namespace engine::javasim {
namespace {
constexpr Color kCover{0.09f, 0.09f, 0.11f, 1};
constexpr Color kFrame{0.17f, 0.17f, 0.21f, 1};
constexpr Color kButton{1.0f, 0.59f, 0.12f, 1};  // #ff961f

double Now() { return World::Current()->time().realtimeSinceStartup(); }
}  // namespace

FullScreenAd* FullScreenAd::Show(const std::string& adsId, AdKind kind, const AdConfig& config,
                                 std::function<void(bool)> onEnd) {
  const bool video = kind == AdKind::RewardedVideo;
  GameObject* cover = AddCover(OverlayCanvas(), video ? "rewardedVideoAd" : "interstitialAd", kCover);
  GameObject* frame = AddBox(cover, "adFrame", {0, 40}, {560, 560}, kFrame, false);
  AddLabel(frame, "adTitle", {0, 200}, {540, 80}, video ? "Rewarded video" : "Interstitial ad", 44);
  AddLabel(frame, "adUnit", {0, 140}, {540, 50}, "ad unit: " + adsId, 26, {0.75f, 0.75f, 0.8f, 1});
  FullScreenAd* ad = cover->AddComponent<FullScreenAd>();
  ad->kind_ = kind;
  ad->shownAt_ = Now();
  ad->onEnd_ = std::move(onEnd);
  if (video) {
    ad->length_ = config.videoSeconds;
    // Rounded up, so 4.2 seconds left reads "5" and "0" does not appear while time remains.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(ad->length_)));
    ad->countdown_ = AddLabel(cover, "adCountdown", {0, -40}, {300, 160}, seconds, 120, {1, 0.85f, 0.3f, 1});
    ad->closeButton_ = AddButton(cover, "adSkip", {200, -420}, {180, 80}, "Skip", kButton, [ad] { ad->Close(false); });
  } else {
    ad->length_ = config.closeAfterSeconds;
    ad->closeButton_ = AddButton(cover, "adClose", {220, 480}, {160, 80}, "Close", kButton, [ad] { ad->Close(true); });
    // A wait of zero or less shows the button from the start; otherwise Update turns it on.
    ad->closeButton_->SetActive(ad->length_ <= 0);
  }
  return ad;
}

double FullScreenAd::Elapsed() const { return Now() - shownAt_; }

void FullScreenAd::Update() {
  if (ended_) return;
  const double left = length_ - Elapsed();
  if (kind_ != AdKind::RewardedVideo) {
    if (left <= 0 && closeButton_ && !closeButton_->activeSelf()) closeButton_->SetActive(true);
    return;
  }
  if (left <= 0) {
    Close(true);
    return;
  }
  if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(left)));
}

void FullScreenAd::Close(bool completed) {
  if (ended_) return;
  // Set before the callback runs, so a Skip tap after the countdown has ended, or a Close from
  // inside onEnd_, cannot report a second time.
  ended_ = true;
  World::Current()->Destroy(&gameObject());
  if (onEnd_) onEnd_(completed);
}

}  // namespace engine::javasim
