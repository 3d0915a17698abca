#pragma once
// The rewarded-video flow behind the hint buttons: checks permission and readiness, shows a native
// message when no video can play, and hands the watched-to-the-end result to the caller.
//
//   AdsUtils::SP().ShowRewardedVideo(Orvek::OVEventHandler::Method(this, &HintNode::OnVideoOver));
//   void HintNode::OnVideoOver(const std::string& tag, const Orvek::OVEventArgs& args) {
//     if (std::any_cast<bool>(args[0])) ...grant the hint...
//   }

#include <string>

#include "core/singleton.hpp"
#include "timing/ov_event_manager.hpp"

class AdsUtils : public Orvek::OVSingleton<AdsUtils> {
 public:
  // Waits for one result at a time: a second request before the result replaces the handler.
  // The handler gets the event tag and one argument, the truth value "watched to the end".
  void ShowRewardedVideo(const Orvek::OVEventHandler& handler);

 private:
  friend class Orvek::OVSingleton<AdsUtils>;
  AdsUtils() = default;

  void chooseTexts();
  void onRewardedVideoOver(const std::string& tag, const Orvek::OVEventArgs& args);

  bool m_IsInit = false;
  std::string m_NoPermission;
  std::string m_NoReady;
  std::string m_CloseBtn;
  Orvek::OVEventHandler m_Handler;
};
