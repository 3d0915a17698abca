#pragma once
// The overlay of a shown interstitial or rewarded video: it covers the screen and takes every
// tap. An interstitial ("interstitialAd") grows its close button "adClose" after a few seconds.
// A rewarded video ("rewardedVideoAd") counts down in "adCountdown" and can be skipped with
// "adSkip"; at zero it has been watched through. Either way the overlay removes itself and
// tells `onEnd` whether the ad ran to its end (a closed interstitial counts as run to its end).
// Times are the engine's unscaled clock, so a paused game does not stop the video.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/javasim/ad_config.hpp"
#include "engine/ui/text.hpp"

namespace engine::javasim {

class FullScreenAd : public Behaviour {
 public:
  // Builds the overlay on the top canvas.
  static FullScreenAd* Show(const std::string& adsId, AdKind kind, const AdConfig& config,
                            std::function<void(bool completed)> onEnd);

  void Close(bool completed);

 protected:
  void Update() override;

 private:
  double Elapsed() const;

  AdKind kind_ = AdKind::Interstitial;
  double shownAt_ = 0;
  double length_ = 0;  // the video, or the wait for the close button
  Ref<GameObject> closeButton_;
  Ref<Text> countdown_;
  std::function<void(bool)> onEnd_;
  bool ended_ = false;
};

}  // namespace engine::javasim
