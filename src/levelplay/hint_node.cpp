/*
 * Shows the current level's hints as pages side by side and turns between two positions of the
 * scroll view's content, x = 0 and kSecondPageX. Open fills the pages, returns to the first and
 * sets the arrows; an arrow click starts a CommonAnimation through MoveTo, and ShowArrows runs
 * again as its end action.
 */
#include "levelplay/hint_node.hpp"

#include "core/game_controller.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "ui/common_animation.hpp"
#include "ui/game_tool.hpp"

void HintNode::Describe(engine::TypeBuilder<HintNode>& t) {
  Node::Describe(t);
  t.Field("grid", &HintNode::grid)
      .Field("icon_hint", &HintNode::icon_hint)
      .Field("scrollRect", &HintNode::scrollRect)
      .Field("leftBtn", &HintNode::leftBtn)
      .Field("rightBtn", &HintNode::rightBtn)
      .Field("hintItems", &HintNode::hintItems);
}
ENGINE_REGISTER_COMPONENT(HintNode);

engine::GameObject* HintNode::Content() const { return scrollRect ? scrollRect->content.get() : nullptr; }

void HintNode::Open() {
  Node::Open();
  GameController* controller = GameController::Instance();
  const int level = controller ? controller->CurLevel() : 0;
  std::vector<const LevelHint*> hints;
  for (const LevelHint& hint : DataManage::Instance().hintList)
    if (hint.Level == level) hints.push_back(&hint);
  hintCount_ = static_cast<int>(hints.size());
  // All or nothing: with three hints and only two prepared pages, none is filled. hintCount_ still
  // holds the full number for the arrows.
  if (hintItems.size() >= hints.size())
    for (std::size_t i = 0; i < hints.size(); ++i)
      if (HintItem* page = hintItems[i].get()) {
        page->gameObject().SetActive(true);
        page->Init(*hints[i]);
      }
  const std::string lang = controller ? controller->gameLanguage : std::string();
  if (icon_hint) GameTool::SetImageSprite(icon_hint.get(), UtilPath::lang + lang + "_hint", true);
  using Click = UGUIEventListener::VoidDelegate;
  if (leftBtn)
    UGUIEventListener::Get(leftBtn.get())->onClick = Click::Bind(this, [this](engine::GameObject*) { MoveTo(true); });
  if (rightBtn)
    UGUIEventListener::Get(rightBtn.get())->onClick = Click::Bind(this, [this](engine::GameObject*) { MoveTo(false); });
  if (engine::GameObject* content = Content()) {
    // A turn still running from the last showing must not carry the pages off again.
    if (auto* turn = content->GetComponent<CommonAnimation>()) turn->OverAnim();
    // Must come before ShowArrows, which works out the page from this position.
    content->rect().SetLocalPosition({0, 0, 0});
  }
  ShowArrows();
}

void HintNode::ShowArrows() {
  engine::GameObject* content = Content();
  // The content's x serves as the page state: at 0 the left arrow is hidden, at kSecondPageX the
  // right one. With fewer than two hints both are hidden.
  const float x = content ? content->rect().localPosition().x : 0;
  if (leftBtn) leftBtn->SetActive(hintCount_ > 1 && x != 0);
  if (rightBtn) rightBtn->SetActive(hintCount_ > 1 && x != kSecondPageX);
}

// True turns to the first page, false to the second.
void HintNode::MoveTo(bool isOn) {
  engine::GameObject* content = Content();
  if (!content) return;
  auto* turn = GameTool::GetCom<CommonAnimation>(content);
  turn->time = kTurnTime;
  turn->point = true;
  // Starts from wherever the content is now, so a turn requested halfway through another does not
  // jump.
  turn->pointList = {content->rect().localPosition(), {isOn ? 0 : kSecondPageX, 0, 0}};
  // The arrows depend on where the content has arrived, so they are updated at the end of the turn
  // and not here.
  turn->pointEndAction = CallBack::Method(this, &HintNode::ShowArrows);
  turn->Play();
}

void HintNode::Close(bool isOpenLast) {
  Node::Close(isOpenLast);
  // Open only switches pages on, so they are all switched off here; otherwise a level with fewer
  // hints would still show pages from the previous one.
  for (const auto& page : hintItems)
    if (page) page->gameObject().SetActive(false);
}
