/*
 * Start fetches the canvas group and hands OnClick to the object's event listener, and OnClick
 * then does the work of each tap: sound, flip, report, and with `once` its own removal.
 */
#include "ui/canvas_button.hpp"

#include "audio/audio_manager.hpp"
#include "engine/ui/graphic.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "ui/game_tool.hpp"

void CanvasButton::Describe(engine::TypeBuilder<CanvasButton>& t) {
  t.Field("isTrue", &CanvasButton::isTrue).Field("once", &CanvasButton::once).Field("audioSound", &CanvasButton::audioSound);
}
ENGINE_REGISTER_COMPONENT(CanvasButton);

void CanvasButton::Start() {
  canvas = GameTool::GetCom<engine::CanvasGroup>(&gameObject());
  canvas->alpha = isTrue ? 1.0f : 0.0f;
  // The only handler: whatever the object had before is replaced.
  UGUIEventListener::Get(&gameObject())->onClick = UGUIEventListener::VoidDelegate::Method(this, &CanvasButton::OnClick);
}

void CanvasButton::OnClick(engine::GameObject*) {
  if (audioSound != AudioSoundType::None)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audioSound, false);
  // Flips from the alpha as it stands, so a group left at 0.3 becomes fully visible.
  if (canvas) canvas->alpha = canvas->alpha > 0.5f ? 0.0f : 1.0f;
  onValueChange(isTrue);
  if (once) {
    // With raycasts off, the graphic stops catching taps too.
    if (auto* graphic = gameObject().GetComponent<engine::Graphic>()) graphic->raycastTarget = false;
    UGUIEventListener::Get(&gameObject())->onClick = nullptr;
  }
}
