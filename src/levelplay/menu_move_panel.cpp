/*
 * Binds the two arrows to the same call with opposite arguments, true for left and false for
 * right, and switches the panel on or off to suit the current level.
 */
#include "levelplay/menu_move_panel.hpp"

#include "levelplay/level_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"

void MenuMovePanel::Describe(engine::TypeBuilder<MenuMovePanel>& t) {
  t.Field("leftBtn", &MenuMovePanel::leftBtn).Field("rightBtn", &MenuMovePanel::rightBtn);
}
ENGINE_REGISTER_COMPONENT(MenuMovePanel);

namespace {

// The level shown when the arrow is pressed, not the one the bar was made for: the bar moves on.
LevelFrame* CurrentLevel() {
  FrameManager* frames = FrameManager::Instance();
  return frames ? frames->CurrentFrame() : nullptr;
}

}  // namespace

void MenuMovePanel::Open() {
  using Click = UGUIEventListener::VoidDelegate;
  // Assigning onClick replaces the handler set before, so a second Open does not make one press
  // act twice.
  if (leftBtn)
    UGUIEventListener::Get(leftBtn.get())->onClick = Click::Bind(this, [](engine::GameObject*) {
      if (LevelFrame* level = CurrentLevel()) level->MoveBack(true);
    });
  if (rightBtn)
    UGUIEventListener::Get(rightBtn.get())->onClick = Click::Bind(this, [](engine::GameObject*) {
      if (LevelFrame* level = CurrentLevel()) level->MoveBack(false);
    });
}

// Has to be called again when the current level changes, since nothing here watches for it; with
// no current level the panel is hidden.
void MenuMovePanel::ShowHide() {
  LevelFrame* level = CurrentLevel();
  gameObject().SetActive(level && level->isMove);
}
