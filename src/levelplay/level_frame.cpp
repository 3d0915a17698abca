/*
 * Takes a level from set-up to its ending. Init finds the background and the mask, decides whether
 * the background scrolls and attaches the shared inventory bar; Open and MoveBack work on what it
 * found. No page index is stored: MoveShowHide derives the page from the background's x and
 * moveList, then sets the bar's arrows to match. An ending goes through OverFrame, which latches
 * isOver_, blocks input and leaves OpenOverNode to a timeout.
 */
#include "levelplay/level_frame.hpp"

#include <algorithm>

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "core/resources_manager.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/over_node.hpp"
#include "screens/node_manager.hpp"
#include "sdk/ex_ads_manager.hpp"
#include "timing/set_timeout.hpp"
#include "ui/common_animation.hpp"
#include "ui/game_tool.hpp"
#include "ui/ui_utils.hpp"

// A name such as "Level_12" gives 12. std::stoi stops at the first character that is not a digit,
// so "Level_12_b" gives 12 as well. It throws when no number follows the "_" or the number is too
// large, and those cases end as 0, like a name without "_".
int LevelFrame::GetLevel() const {
  const std::string& name = gameObject().name();
  const std::size_t cut = name.find('_');
  if (cut == std::string::npos) {
    engine::LogError("level frame '" + name + "' has no level number after '_'");
    return 0;
  }
  try {
    return std::stoi(name.substr(cut + 1));
  } catch (const std::exception&) {
    engine::LogError("level frame '" + name + "' has no level number after '_'");
    return 0;
  }
}

void LevelFrame::Init() {
  Frame::Init();
  // The level number must be set before InitMenuFrame, because the bar's Sync reads it for the
  // badge, the hint button and the order of the item records.
  if (GameController* controller = GameController::Instance()) controller->SetCurLevel(GetLevel());
  back = gameObject().Find("Back");
  mask = gameObject().Find("Mask");
  if (!back) engine::LogError("level frame '" + gameObject().name() + "' has no child 'Back'");
  NewMethod();
  InitMenuFrame();
  if (mask) mask->SetActive(false);
}

// A background wider than 1600 starts on the left page at x = 375, with the second page at x =
// -375. At exactly 1600 neither branch runs and isMove keeps its value.
void LevelFrame::NewMethod() {
  if (!back) return;
  const float width = back->rect().rect().width;
  if (width > kWideBackWidth) {
    isMove = true;
    moveList = {kPageX, -kPageX};
    engine::Vec3 p = back->rect().localPosition();
    // The x must be exactly a value from moveList, since MoveShowHide finds the page by comparing
    // floats for equality.
    back->rect().SetLocalPosition({kPageX, p.y, 0});
  } else if (width < kWideBackWidth) {
    isMove = false;
  }
}

// Both routes leave the bar synced to this level: an existing bar is moved here and synced
// directly, a new one syncs at the end of its own Open.
void LevelFrame::InitMenuFrame() {
  if (MenuFrame* bar = MenuFrame::Instance()) {
    UIUtils::AttachAndReset(&bar->gameObject(), &gameObject());
    bar->Sync();
    return;
  }
  engine::GameObject* made = ResourcesManager::Instance()->GetSceneObject("Frames/MenuFrame", "MenuFrame", nullptr);
  if (!made) return;
  UIUtils::AttachAndReset(made, &gameObject());
  if (auto* bar = made->GetComponent<MenuFrame>()) bar->Open();
  else engine::LogError("template 'Frames/MenuFrame' has no MenuFrame component");
}

void LevelFrame::Open() {
  Frame::Open();
  if (AudioManager* audio = AudioManager::Instance()) audio->ResumeAllSound();
  // On the first page a step to the left is clamped to page 0, so this call only sets the arrows
  // and its result is not needed.
  MoveShowHide(true);
  EXADSManager::ShowBanner(EXADSManager::BannerAdsID);
  EXADSManager::ShowInterstitial();
}

void LevelFrame::Close() {
  Frame::Close();
  moveList.clear();
}

void LevelFrame::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  (void)goodsName;
  (void)zoneGo;
}

// Picks the page to go to and sets the arrows for it, but does not move the background. With
// moveList {375, -375} and the background at 375, a step right goes from index 0 to 1, so the left
// arrow shows and the right one hides. An x that matches no page counts as index -1, and then
// either direction ends at page 0.
int LevelFrame::MoveShowHide(bool isLeft) {
  const int count = static_cast<int>(moveList.size());
  int index = -1;
  if (back) {
    const auto found = std::find(moveList.begin(), moveList.end(), back->rect().localPosition().x);
    if (found != moveList.end()) index = static_cast<int>(found - moveList.begin());
  }
  index += isLeft ? -1 : 1;
  if (index >= count - 1) index = count - 1;
  if (index <= 0) index = 0;
  MenuFrame* bar = MenuFrame::Instance();
  if (bar && bar->moveBtnPanel) {
    if (engine::GameObject* left = bar->moveBtnPanel->leftBtn.get()) left->SetActive(index != 0);
    if (engine::GameObject* right = bar->moveBtnPanel->rightBtn.get()) right->SetActive(index != count - 1);
  }
  return index;
}

void LevelFrame::MoveBack(bool isLeft) {
  if (!isMove || !back) return;
  const int index = MoveShowHide(isLeft);
  auto* anim = GameTool::GetCom<CommonAnimation>(back.get());
  anim->time = 0.1f;
  anim->point = true;
  const engine::Vec3 from = back->rect().localPosition();
  // The points of an earlier scroll must go first, or the tween would still hold them ahead of the
  // new start and target.
  anim->pointList.clear();
  anim->pointList.push_back(from);
  anim->pointList.push_back({moveList[static_cast<std::size_t>(index)], from.y, 0});
  // Handed over at each scroll, so a moveAction set between two scrolls takes effect at the next
  // one.
  anim->pointEndAction = moveAction;
  anim->Play();
}

void LevelFrame::OverFrame(bool pass, float time, bool isCollect) {
  // Two endings firing together must not save a pass and then show a fail.
  if (isOver_) return;
  // From here on OpenInput refuses to reopen the gate while this level is the one shown, which
  // keeps the closing below in force.
  isOver_ = true;
  if (mask) mask->SetActive(true);
  if (GameController* controller = GameController::Instance()) controller->isInput = false;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayTempSound(pass ? AudioSoundType::UItonguan : AudioSoundType::UIshibai);
  // With time = 0.8 the pop-up comes after 1.8 seconds on a pass and after 0.8 on a fail.
  const float delay = pass ? time + 1 : time;
  SetTimeout::add(delay, CallBack::Bind(this, [this, pass, isCollect] { OpenOverNode(pass, isCollect); }), true);
}

void LevelFrame::OpenOverNode(bool pass, bool isCollect) {
  auto* over = dynamic_cast<OverNode*>(NodeManager::OpenNode("OverNode", true, true));
  if (!over) {
    engine::LogError("level " + std::to_string(GetLevel()) + " ended but the over pop-up could not be opened");
    return;
  }
  over->SetLevel(pass, pass ? "cg" : "sx", isCollect);
}
