#include "menu/main_select_level_item.hpp"

#include <string>

#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/ui/image.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "menu/main_select_panel.hpp"
#include "screens/frame_manager.hpp"

void MainSelectLevelItem::Describe(engine::TypeBuilder<MainSelectLevelItem>& t) {
  t.Field("levelText", &MainSelectLevelItem::levelText)
      .Field("back", &MainSelectLevelItem::back)
      .Field("cannot", &MainSelectLevelItem::cannot)
      .Field("pass", &MainSelectLevelItem::pass);
}
ENGINE_REGISTER_COMPONENT(MainSelectLevelItem);

void MainSelectLevelItem::Init(const ::LevelData& level, MainSelectPanel* panel) {
  levelData = level;
  grid = panel;
  gameObject().SetActive(true);
  const std::string number = std::to_string(level.id);
  if (levelText) levelText->text = number;
  gameObject().SetName(number);
  if (pass) pass->SetActive(level.unLock);
  SetState();
}

void MainSelectLevelItem::SetState() {
  const bool locked = DataManage::Instance().GetCurLevel() < levelData.id;
  if (locked) {
    if (back)
      if (auto* image = back->GetComponent<engine::Image>()) image->raycastTarget = false;
    if (cannot) cannot->SetActive(true);
    return;
  }
  if (cannot) cannot->SetActive(false);
  // Through the game's listener rather than a plain button, so the input gate holds it during a
  // page slide.
  if (back)
    UGUIEventListener::Get(back.get())->onClick =
        UGUIEventListener::VoidDelegate::Bind(this, [this](engine::GameObject*) { OnClickItem(); });
}

void MainSelectLevelItem::SelectItem(bool isOn) {
  if (!back) return;
  const float s = isOn ? kSelectedScale : 1.0f;
  back->rect().localScale = {s, s, 1};
}

void MainSelectLevelItem::OnClickItem() {
  if (!grid) return;
  if (grid->CurLevelItem() != this) {
    grid->SetCurLevelItem(this);
    return;
  }
  if (FrameManager* frames = FrameManager::Instance())
    frames->OpenFrame(UtilPath::frameLv + std::to_string(levelData.id), true, {});
}
