/*
 * Builds the level buttons in Open and then manages two separate things: the page in view and the
 * level selected. An arrow tap runs MoveTo, which shuts the input gate and slides the grid;
 * OnMoveEnd then updates the background, page number and arrows and opens the gate. A tapped item
 * comes in through SetCurLevelItem, which moves the highlight and changes the picture. The page is
 * not stored but read back from the grid's position, so groupPosList must agree with where the
 * grid rests.
 */
#include "menu/main_select_panel.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_controller.hpp"
#include "core/resources_manager.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "menu/main_frame.hpp"
#include "menu/main_select_level_item.hpp"
#include "screens/level_preparation.hpp"
#include "ui/common_animation.hpp"
#include "ui/game_tool.hpp"

void MainSelectPanel::Describe(engine::TypeBuilder<MainSelectPanel>& t) {
  t.Field("collectBtn", &MainSelectPanel::collectBtn)
      .Field("backBtn", &MainSelectPanel::backBtn)
      .Field("leftBtn", &MainSelectPanel::leftBtn)
      .Field("rightBtn", &MainSelectPanel::rightBtn)
      .Field("levelItemTemplate", &MainSelectPanel::levelItemTemplate)
      .Field("grid", &MainSelectPanel::grid)
      .Field("pageText", &MainSelectPanel::pageText)
      .Field("levelIcon", &MainSelectPanel::levelIcon)
      .Field("groupPosList", &MainSelectPanel::groupPosList)
      .Field("groupList", &MainSelectPanel::groupList)
      .Field("backList", &MainSelectPanel::backList)
      .Field("curBack", &MainSelectPanel::curBack);
}
ENGINE_REGISTER_COMPONENT(MainSelectPanel);

namespace {
template <class F>
UGUIEventListener::VoidDelegate OnTap(const engine::Object* owner, F&& fn) {
  return UGUIEventListener::VoidDelegate::Bind(owner, [fn = std::forward<F>(fn)](engine::GameObject*) { fn(); });
}
}  // namespace

void MainSelectPanel::SetInput(bool isInput) {
  if (!GameController::IsNull()) GameController::Instance()->isInput = isInput;
}

// Meant to run once per panel, since each call makes new items and appends them to levelItemList.
void MainSelectPanel::Open(MainFrame* frame) {
  mainFrame = frame;
  gameObject().SetActive(false);
  if (leftBtn) UGUIEventListener::Get(leftBtn.get())->onClick = OnTap(this, [this] { MoveTo(true); });
  if (rightBtn) UGUIEventListener::Get(rightBtn.get())->onClick = OnTap(this, [this] { MoveTo(false); });

  ResourcesManager* resources = ResourcesManager::Instance();
  const std::vector<LevelData>& levels = DataManage::Instance().levelList;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Pages fill in table order and the index is capped at 3, so levels beyond the fourth page's
    // share join the fourth container.
    const std::size_t page = std::min<std::size_t>(i / kItemsPerPage, 3);
    if (page >= groupList.size() || !groupList[page]) {
      engine::LogError("MainSelectPanel: no page container " + std::to_string(page + 1) + " for level " +
                       std::to_string(levels[i].id));
      // A missing container affects only its own page, so the other levels are still built.
      continue;
    }
    engine::GameObject* made =
        resources ? resources->GetSceneObject(levelItemTemplate, "levelItem", groupList[page].get()) : nullptr;
    auto* item = made ? made->GetComponent<MainSelectLevelItem>() : nullptr;
    if (!item) {
      engine::LogError("MainSelectPanel: level item template '" + levelItemTemplate + "' has no MainSelectLevelItem");
      // The same template serves each level, so trying the rest would only repeat the error.
      return;
    }
    item->Init(levels[i], this);
    levelItemList.push_back(item);
  }

  if (collectBtn)
    UGUIEventListener::Get(collectBtn.get())->onClick = OnTap(this, [this] {
      if (mainFrame) mainFrame->ShowCollect();
    });
  if (backBtn) UGUIEventListener::Get(backBtn.get())->onClick = OnTap(this, [this] { Hide(); });

  if (grid) {
    grid->rect().SetLocalPosition({0, 0, 0});
    // The reset has just made x 0, so the left arrow starts hidden and the right one shown;
    // OnMoveEnd decides from the first slide on.
    const float x = grid->rect().localPosition().x;
    if (leftBtn) leftBtn->SetActive(x < 0);
    if (rightBtn) rightBtn->SetActive(x >= 0);
  }
}

void MainSelectPanel::Show() {
  gameObject().SetActive(true);
  PrepareLevel(DataManage::Instance().GetCurLevel());
}

void MainSelectPanel::Hide() {
  // Dropping the selection means that after reopening, the first tap on a level selects it again
  // instead of opening it.
  SetCurLevelItem(nullptr);
  gameObject().SetActive(false);
}

int MainSelectPanel::CurrentPage() const {
  if (!grid) return -1;
  // The 0.1 absorbs a small error at rest before truncation towards zero: -799.95 becomes -800.05
  // and then -800. Entries must therefore be whole and not positive, as a rest at 100 would give
  // 99. A position between pages gives -1.
  const float at = std::trunc(grid->rect().localPosition().x - 0.1f);
  const auto found = std::find(groupPosList.begin(), groupPosList.end(), at);
  return found == groupPosList.end() ? -1 : static_cast<int>(found - groupPosList.begin());
}

void MainSelectPanel::MoveTo(bool isOn) {
  if (!grid || groupPosList.empty()) return;
  // Shut only after the early return above, which would otherwise leave input blocked with no
  // slide to end it.
  SetInput(false);
  const int pageCount = static_cast<int>(groupPosList.size());
  // From an unknown page, -1, a right tap gives 0 and a left tap -2, which the clamp raises to 0,
  // so both lead to the first page.
  int target = CurrentPage() + (isOn ? -1 : 1);
  if (target <= 0) target = 0;
  if (target >= pageCount - 1) target = pageCount - 1;

  const engine::Vec3 from = grid->rect().localPosition();
  const engine::Vec3 to{groupPosList[static_cast<std::size_t>(target)], from.y, 0};
  if (from.x == to.x && from.y == to.y && from.z == to.z) {
    // A tween between equal keys never starts, so it would never open the gate again.
    OnMoveEnd(target);
    return;
  }
  auto* anim = GameTool::GetCom<CommonAnimation>(grid.get());
  anim->time = kSlideSeconds;
  anim->point = true;
  anim->pointList = {from, to};
  // The target is captured by value, so the end of the slide does not depend on reading the page
  // back from the position.
  anim->pointEndAction = CallBack::Bind(this, [this, target] { OnMoveEnd(target); });
  anim->Play();
}

void MainSelectPanel::OnMoveEnd(int target) {
  const auto index = static_cast<std::size_t>(target);
  // A page without a background entry keeps the one already showing.
  if (index < backList.size()) SetCurBack(backList[index].get());
  if (pageText) pageText->text = std::to_string(target + 1);
  if (leftBtn) leftBtn->SetActive(target != 0);
  if (rightBtn) rightBtn->SetActive(target + 1 != static_cast<int>(groupPosList.size()));
  // Both ways on from the closed gate in MoveTo, the slide and the shortcut, rely on this call to
  // let taps through again.
  SetInput(true);
}

void MainSelectPanel::SetCurLevelItem(MainSelectLevelItem* value) {
  // The old item is reset before the new one is enlarged, so passing the current item again leaves
  // it highlighted. Null just clears the selection.
  if (MainSelectLevelItem* previous = curLevelItem.get()) previous->SelectItem(false);
  curLevelItem = value;
  if (value) value->SelectItem(true);
  // Reads curLevelItem, so it has to follow the assignment.
  SetIcon();
}

void MainSelectPanel::SetCurBack(engine::GameObject* value) {
  // Hiding first matters when value is already the current background, as after a move that stays
  // on the same page: it ends up visible.
  if (curBack) curBack->SetActive(false);
  curBack = value;
  if (value) value->SetActive(true);
}

void MainSelectPanel::SetIcon() {
  MainSelectLevelItem* item = curLevelItem.get();
  if (!item) {
    GameTool::SetImageSprite(levelIcon.get(), UtilPath::com + kNoLevelSprite, false);
    return;
  }
  std::string sprite = UtilPath::level + kLevelSpritePrefix + std::to_string(item->LevelData().id);
  ResourcesManager* resources = ResourcesManager::Instance();
  // A level without its own picture shows the shared unknown one; the check needs a resources
  // manager, and without one the numbered name is kept.
  if (resources && !resources->GetSprite(sprite)) sprite = UtilPath::level + kUnknownLevelSprite;
  GameTool::SetImageSprite(levelIcon.get(), sprite, true);
}
