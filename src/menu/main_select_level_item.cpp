/*
 * Turns a level record into a button that is either locked or open. Init fills in the number and
 * badge, then SetState wires one of two taps: a rattle on the lock, or OnClickItem on the
 * background. The panel owns the selection, so a first tap selects this item and another tap while
 * it is still selected opens the level.
 */
#include "menu/main_select_level_item.hpp"

#include <cmath>
#include <string>

#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/platform/log.hpp"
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
  // This is the item's own copy, so a later change to the level table shows only after another
  // Init.
  levelData = level;
  grid = panel;
  gameObject().SetActive(true);
  const std::string number = std::to_string(level.id);
  if (levelText) levelText->text = number;
  gameObject().SetName(number);
  // The badge follows the record's unLock, while the lock follows IsLevelOpen, so the two must not
  // be merged.
  if (pass) pass->SetActive(level.unLock);
  SetState();
}

void MainSelectLevelItem::SetState() {
  const bool locked = !DataManage::Instance().IsLevelOpen(levelData.id);
  if (locked) {
    if (back)
      if (auto* image = back->GetComponent<engine::Image>()) image->raycastTarget = false;
    if (cannot) {
      cannot->SetActive(true);
      // A tap on a lock rattles it: the level is there, just not open yet.
      UGUIEventListener::Get(cannot.get())->onClick =
          UGUIEventListener::VoidDelegate::Bind(this, [this](engine::GameObject*) { ShakeLock(); });
    }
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
  // SetCurLevelItem calls back into SelectItem, so the highlight is not set here.
  if (grid->CurLevelItem() != this) {
    grid->SetCurLevelItem(this);
    return;
  }
  // A level without a template (a content fault the content check names) stays on the select.
  const std::string name = UtilPath::frameLv + std::to_string(levelData.id);
  FrameManager* frames = FrameManager::Instance();
  if (frames && !frames->OpenFrame(name, true, {}))
    engine::LogError("level select: level " + std::to_string(levelData.id) + " has no template " + name);
}

void MainSelectLevelItem::ShakeLock() {
  if (!cannot) return;
  // Stops a running rattle so that two coroutines never write the same rotation; an id of 0 means
  // none is running.
  if (lockShake_ != 0) StopCoroutine(lockShake_);
  lockShake_ = StartCoroutine(RattleLock());
}

engine::Routine MainSelectLevelItem::RattleLock() {
  constexpr double kSeconds = 0.35;
  constexpr double kDegrees = 14;
  constexpr double kSwings = 3;
  // Unscaled time keeps the rattle at its own pace whatever the game's time scale.
  for (double t = 0; t < kSeconds; t += gameObject().world().time().unscaledDeltaTime()) {
    // The swing fades linearly to nothing: at t = kSeconds / 12 the sine reaches its first peak,
    // and the angle is 14 * 11 / 12, about 12.8 degrees.
    const double angle = kDegrees * (1 - t / kSeconds) * std::sin(2 * M_PI * kSwings * t / kSeconds);
    if (cannot) cannot->rect().localEulerAngles = {0, 0, static_cast<float>(angle)};
    co_await engine::WaitForNextFrame{};
  }
  // The last frame in the loop usually leaves a small tilt, so the lock is set upright before the
  // id is cleared.
  if (cannot) cannot->rect().localEulerAngles = {};
  lockShake_ = 0;
}
