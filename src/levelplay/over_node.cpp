/*
 * Shows the result of a level, saves the progress and leads on to the next level, a restart or
 * home. Open comes first: it hides the buttons and the collect picture, places the rectangle ad
 * and hooks the end of the title tween. SetLevel then sets isPass, saves, picks the pictures and
 * starts the tween, whose end calls OnTitleShown to show the buttons and open the input gate. In
 * the other order Open would hide a collect picture just shown.
 */
#include "levelplay/over_node.hpp"

#include "core/game_controller.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"
#include "screens/level_preparation.hpp"
#include "sdk/ex_ads_manager.hpp"
#include "screens/tip_manager.hpp"
#include "ui/game_tool.hpp"

ENGINE_REGISTER_COMPONENT(OverNode);

void OverNode::Describe(engine::TypeBuilder<OverNode>& t) {
  Node::Describe(t);
  t.Field("icon", &OverNode::icon)
      .Field("collect", &OverNode::collect)
      .Field("AdsBox", &OverNode::AdsBox)
      .Field("resetBtn", &OverNode::resetBtn)
      .Field("homeBtn", &OverNode::homeBtn)
      .Field("nextBtn", &OverNode::nextBtn)
      .Field("anim", &OverNode::anim);
}

int OverNode::CurLevel() {
  GameController* controller = GameController::Instance();
  return controller ? controller->CurLevel() : 0;
}

void OverNode::GoHome() {
  if (FrameManager* frames = FrameManager::Instance()) frames->OpenFrame<MainFrame>(false);
}

void OverNode::Open() {
  Node::Open();
  ShowBtn(false);
  if (collect) collect->gameObject().SetActive(false);
  EXADSManager::HideBanner(EXADSManager::BannerAdsID);
  PlaceRectAd();
  if (resetBtn)
    UGUIEventListener::Get(resetBtn.get())->onClick = UGUIEventListener::VoidDelegate::Bind(this, [](engine::GameObject*) {
      if (FrameManager* frames = FrameManager::Instance()) frames->ResetFrame();
    });
  if (homeBtn)
    UGUIEventListener::Get(homeBtn.get())->onClick =
        UGUIEventListener::VoidDelegate::Bind(this, [](engine::GameObject*) { GoHome(); });
  if (nextBtn)
    UGUIEventListener::Get(nextBtn.get())->onClick =
        UGUIEventListener::VoidDelegate::Bind(this, [this](engine::GameObject*) { NextLevel(); });
  // Must be set before SetLevel plays the tween: this callback is what brings the buttons back
  // after ShowBtn(false).
  if (anim) anim->sizeEndAction = CallBack::Method(this, &OverNode::OnTitleShown);
  else engine::LogError("OverNode: no title tween; the buttons will not appear");
}

void OverNode::PlaceRectAd() {
  if (!AdsBox) return;
  const engine::Vec3 at = AdsBox->rect().position();
  FrameManager* frames = FrameManager::Instance();
  EXADSManager::ShowBanner(EXADSManager::RectAdsID, {at.x, at.y}, frames ? frames->mainCamera.get() : nullptr);
  if (frames && frames->canvas) adPlacedFor_ = frames->canvas->screenSize();
}

// PlaceRectAd stores the new size, so a resize moves the ad once and not again on each frame. A
// stored width of 0 counts as no ad placed.
void OverNode::LateUpdate() {
  FrameManager* frames = FrameManager::Instance();
  if (frames && frames->canvas && adPlacedFor_.x > 0 && frames->canvas->screenSize() != adPlacedFor_) PlaceRectAd();
}

void OverNode::OnTitleShown() {
  ShowBtn(true);
  // MyAnimEvent does not open the gate for a level that is over, so the pop-up does it here.
  if (GameController* controller = GameController::Instance()) controller->isInput = true;
}

void OverNode::SetLevel(bool pass, const std::string& spr, bool isCollect) {
  isPass = pass;
  const int level = CurLevel();
  DataManage& data = DataManage::Instance();
  GameController* controller = GameController::Instance();
  // With maxLevel at 30, passing level 29 prepares 30 and passing 30 prepares nothing.
  if (isPass && controller && level < controller->maxLevel) PrepareLevel(level + 1);  // for the next button
  // A level reached through a developer's start past the saved progress is played, not recorded.
  if (isPass && data.CountsForProgress(level)) {
    // The level's record first: a stop between the two saves then leaves level k passed with
    // k + 1 still locked, which the next pass fixes, and never k + 1 open without k passed.
    LevelData* record = nullptr;
    for (LevelData& d : data.levelList)
      if (d.id == level) record = &d;
    // A missing record is logged, and SetCurLevel below still moves the progress on.
    if (record) {
      record->unLock = true;
      data.SetLevelData(*record);
    } else {
      engine::LogError("OverNode: no level record for level " + std::to_string(level));
    }
    data.SetCurLevel(level + 1);
  }
  if (isCollect && data.CountsForProgress(level)) {
    // A null entry leaves the collect picture hidden, as Open set it.
    if (CollectData* entry = data.SetCollect()) {
      if (collect) {
        GameTool::SetImageSprite(collect.get(), UtilPath::collect + entry->IconPath, false);
        collect->gameObject().SetActive(true);
      }
    }
  }
  if (anim)
    GameTool::SetImageSprite(anim->gameObject().GetComponent<engine::Image>(), UtilPath::com + (isPass ? "clear" : "gameover"),
                             false);
  // On kLastLevel the caller's spr gives way to one fixed picture, whether the level was passed or
  // not.
  GameTool::SetImageSprite(icon.get(), UtilPath::over + (level == kLastLevel ? kLastLevelPicture : spr), false);
  if (anim) anim->Play();
}

// The next button also needs a pass: after a failed level just restart and home appear.
void OverNode::ShowBtn(bool bo) {
  if (resetBtn) resetBtn->SetActive(bo);
  if (homeBtn) homeBtn->SetActive(bo);
  if (nextBtn) nextBtn->SetActive(bo && isPass);
}

// With maxLevel at 30, level 29 opens 30; on level 30 next is 31, so the tip "The End" opens
// instead and its callback goes home.
void OverNode::NextLevel() {
  const int next = CurLevel() + 1;
  GameController* controller = GameController::Instance();
  if (controller && next > controller->maxLevel) {
    if (TipManager* tips = TipManager::Instance())
      tips->OpenTip(TipType::ChooseTip, "The End", 0, CallBack::Bind(this, [] { GoHome(); }));
    return;
  }
  FrameManager* frames = FrameManager::Instance();
  if (!frames) return;
  // Every level has a template (the content check names one that lacks it); without one the
  // pop-up stays, with its home and restart buttons.
  if (!frames->OpenFrame(UtilPath::frameLv + std::to_string(next), true))
    engine::LogError("OverNode: next: level " + std::to_string(next) + " has no template");
}

// The ad is shown through EXADSManager and not as a child of this object, so it has to be hidden
// explicitly when the pop-up goes.
void OverNode::OnDestroy() {
  EXADSManager::HideBanner(EXADSManager::RectAdsID);
}
