/*
 * Plays a rewarded video and passes its result to one stored handler. ShowRewardedVideo checks
 * permission, then readiness, and on refusal shows a notice without storing or calling the
 * handler. Otherwise it subscribes to the end event before starting the video, so that the result
 * finds a listener, and onRewardedVideoOver unsubscribes and forwards it.
 */
#include "sdk/ads_utils.hpp"

#include "sdk/ex_ads_manager.hpp"
#include "sdk/ex_help_utils.hpp"
#include "sdk/ov_dialog_manager.hpp"

void AdsUtils::chooseTexts() {
  if (m_IsInit) return;
  m_IsInit = true;
  if (EXHelpUtils::SystemLanguage() == "zh-cn") {
    m_NoPermission = "没有权限，无法获得广告!";
    m_NoReady = "视频广告未填充!";
    m_CloseBtn = "关闭";
  } else {
    m_NoPermission = "No Permission!";
    m_NoReady = "No RewardedVideo!";
    m_CloseBtn = "close";
  }
}

void AdsUtils::ShowRewardedVideo(const Orvek::OVEventHandler& handler) {
  chooseTexts();
  const std::string* notice = nullptr;
  if (!EXADSManager::AdsIsPermission(EXADSManager::RewardedvideoAdsID)) notice = &m_NoPermission;
  else if (!EXADSManager::AdsIsReady(EXADSManager::RewardedvideoAdsID)) notice = &m_NoReady;
  if (notice) {
    if (Orvek::OVDialogManager* dialogs = Orvek::OVDialogManager::SP()) dialogs->ShowDialogClose("", *notice, m_CloseBtn);
    return;
  }
  m_Handler = handler;
  if (Orvek::OVEventManager::SP)
    Orvek::OVEventManager::SP->AddEvent(EXADSManager::RewardedVideoOver_ADS,
                                        Orvek::OVEventHandler::Method(this, &AdsUtils::onRewardedVideoOver), this);
  EXADSManager::ShowRewardedVideo();
}

void AdsUtils::onRewardedVideoOver(const std::string& tag, const Orvek::OVEventArgs& args) {
  if (Orvek::OVEventManager::SP) Orvek::OVEventManager::SP->RemoveEvent(tag, this);
  if (!m_Handler) return;
  // Copied and cleared first, so a handler that requests another video does not have its new
  // registration wiped.
  const Orvek::OVEventHandler handler = m_Handler;
  m_Handler.Clear();
  // Without arguments the handler still gets one, an empty std::any that holds no bool.
  handler(tag, Orvek::OVEventArgs{args.empty() ? std::any{} : args[0]});
}
