/*
 * Runs the unlocking of a level's hint and answer around its LevelData record. Init sets up
 * pictures, button handlers and the hint text; Open subscribes SetBtnState to level updates and
 * shows the current state once. Both video buttons lead to onAnswerHandle, which changes the
 * record and hands it to DataManage. Close ends the subscription.
 */
#include "levelplay/get_hint_node.hpp"

#include <algorithm>
#include <any>

#include "core/game_controller.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "data/lt_localization.hpp"
#include "engine/ui/canvas_group.hpp"
#include "levelplay/hint_node.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/node_manager.hpp"
#include "sdk/ads_utils.hpp"
#include "ui/game_tool.hpp"

void GetHintNode::Describe(engine::TypeBuilder<GetHintNode>& t) {
  Node::Describe(t);
  t.Field("text_ts", &GetHintNode::text_ts)
      .Field("icon_hint", &GetHintNode::icon_hint)
      .Field("icon_xts", &GetHintNode::icon_xts)
      .Field("icon_hdts", &GetHintNode::icon_hdts)
      .Field("icon_hdda", &GetHintNode::icon_hdda)
      .Field("icon_wzda", &GetHintNode::icon_wzda)
      .Field("btn_hdts", &GetHintNode::btn_hdts)
      .Field("btn_hdda", &GetHintNode::btn_hdda)
      .Field("btn_wzda", &GetHintNode::btn_wzda)
      .Field("btnList", &GetHintNode::btnList);
}
ENGINE_REGISTER_COMPONENT(GetHintNode);

namespace {

int CurLevel() {
  GameController* controller = GameController::Instance();
  return controller ? controller->CurLevel() : 0;
}

// Points into the shared level list, so changes made through it reach the stored record. Null when
// the level has no record.
LevelData* CurLevelData() {
  auto& levels = DataManage::Instance().levelList;
  const int level = CurLevel();
  const auto found = std::find_if(levels.begin(), levels.end(), [level](const LevelData& d) { return d.id == level; });
  return found == levels.end() ? nullptr : &*found;
}

// The sprite path is the language folder, the current language and the suffix, joined without
// separators.
void SetLangImage(engine::Image* image, const std::string& suffix) {
  if (!image) return;
  GameController* controller = GameController::Instance();
  GameTool::SetImageSprite(image, UtilPath::lang + (controller ? controller->gameLanguage : std::string()) + suffix,
                           true);
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void GetHintNode::Init() {
  Node::Init();
  SetLangImage(icon_wzda.get(), "_ckwzda");
  SetLangImage(icon_hdts.get(), "_hdts");
  SetLangImage(icon_hdda.get(), "_hdda");
  SetLangImage(icon_hint.get(), "_hint");
  SetLangImage(icon_xts.get(), "_xts");
  if (btn_hdts) btn_hdts->onClick.AddListener(*this, [this] { ClickTishi(); });
  if (btn_hdda) btn_hdda->onClick.AddListener(*this, [this] { ClickDaAn(); });
  if (btn_wzda) btn_wzda->onClick.AddListener(*this, [this] { ClickHint(); });
  const auto& hints = DataManage::Instance().hintList;
  const int level = CurLevel();
  // Only the level's first hint supplies the text. Its key is "t" plus the record's Id, so Id 12
  // reads "t12"; HintItem uses the plain Id for its captions.
  const auto first = std::find_if(hints.begin(), hints.end(), [level](const LevelHint& h) { return h.Level == level; });
  if (text_ts && first != hints.end()) text_ts->text = LTLocalization::GetText("t" + std::to_string(first->Id));
  for (const auto& tile : btnList)
    if (tile)
      UGUIEventListener::Get(tile.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &GetHintNode::OnOtherGame);
}

void GetHintNode::Open() {
  Node::Open();
  DataManage::Instance().onUpdataLevel = CallBack1<LevelData>::Method(this, &GetHintNode::SetBtnState);
  // Without a record the buttons stay as they were.
  if (const LevelData* record = CurLevelData()) SetBtnState(*record);
}

// Two pairs swap places: the hint text replaces btn_hdts once the hint is unlocked, and btn_wzda
// replaces btn_hdda once the answer is. In between, btn_hdda is visible but reacts only when the
// hint is there.
void GetHintNode::SetBtnState(LevelData data) {
  SetShown(text_ts.get(), data.hint);
  SetShown(btn_hdts.get(), !data.hint);
  SetShown(btn_wzda.get(), data.answer);
  SetShown(btn_hdda.get(), !data.answer);
  if (btn_hdda) {
    btn_hdda->interactable = data.hint;
    // A button that cannot be pressed yet is drawn faded.
    if (auto* group = btn_hdda->gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = data.hint ? 1.f : 0.45f;
  }
}

// Passes the same callback as ClickDaAn: the record's state, not the button pressed, decides what
// the reward unlocks.
void GetHintNode::ClickTishi() {
  AdsUtils::SP().ShowRewardedVideo(Orvek::OVEventHandler::Method(this, &GetHintNode::onAnswerHandle));
}

void GetHintNode::ClickDaAn() {
  AdsUtils::SP().ShowRewardedVideo(Orvek::OVEventHandler::Method(this, &GetHintNode::onAnswerHandle));
}

void GetHintNode::ClickHint() { NodeManager::OpenNode<HintNode>({}, true, true); }

void GetHintNode::onAnswerHandle(const std::string&, const Orvek::OVEventArgs& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so missing,
  // mistyped and false results all leave without a reward.
  const bool* watched = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
  if (!watched || !*watched) return;
  LevelData* record = CurLevelData();
  if (!record) return;
  // Tested before anything is changed, so one video unlocks one step: the first sets hint, and a
  // later one finds it set and grants the answer.
  if (record->hint) {
    record->answer = true;
    NodeManager::OpenNode<HintNode>({}, true, true);
  } else {
    record->hint = true;
  }
  // Reached from both branches, after the record has its new state.
  DataManage::Instance().SetLevelData(*record);
}

void GetHintNode::Close(bool) {
  // DataManage is shared and outlives this showing, so it must not keep calling a closed node.
  DataManage::Instance().onUpdataLevel = nullptr;
  Node::Close(false);
}

void GetHintNode::OnOtherGame(engine::GameObject* go) {
  if (GameController* controller = GameController::Instance()) controller->OtherGame(go);
}
