/*
 * Turns the engine's pointer calls into assignable callbacks on one component per object. Get
 * finds or adds that component, and the pointer methods forward to whatever is assigned. Press and
 * release share isUp and time, which Update polls to detect a long press.
 */
#include "levelplay/ugui_event_listener.hpp"

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

void UGUIEventListener::Describe(engine::TypeBuilder<UGUIEventListener>& t) {
  t.Field("m_AudioType", &UGUIEventListener::m_AudioType);
}
ENGINE_REGISTER_COMPONENT(UGUIEventListener);

UGUIEventListener* UGUIEventListener::Get(engine::GameObject* go, AudioSoundType clickAudio) {
  if (!go) {
    engine::LogError("UGUIEventListener.Get: there is no object to listen to");
    return nullptr;
  }
  auto* listener = go->GetComponent<UGUIEventListener>();
  if (!listener) listener = go->AddComponent<UGUIEventListener>();
  if (clickAudio != AudioSoundType::None) listener->m_AudioType = clickAudio;
  return listener;
}

double UGUIEventListener::RealTime() const { return gameObject().world().time().realtimeSinceStartup(); }

void UGUIEventListener::OnPointerClick(engine::PointerEventData&) {
  // Handlers whose owners are gone count as none: such a tap makes no sound either. Without a
  // game controller (tools, tests of single screens) the gate stands open.
  if (!onClick.hasLiveHandlers()) return;
  // The gate is read at the moment of the click. A shut gate drops the tap with neither sound nor
  // callback, and nothing keeps it for later.
  if (!GameController::IsNull() && !GameController::Instance()->isInput) return;
  if (m_AudioType != AudioSoundType::None)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(m_AudioType, false);
  onClick(&gameObject());
}

void UGUIEventListener::OnPointerDown(engine::PointerEventData& eventData) {
  onDown(&gameObject(), eventData);
  // A second press during one in progress keeps the first one's clock.
  if (isUp) time = static_cast<float>(RealTime());
  // Set after the clock test above, which needs the old value to tell a new press from a second
  // one.
  isUp = false;
}

void UGUIEventListener::OnPointerUp(engine::PointerEventData& eventData) {
  onUp(eventData);
  isUp = true;
  time = 0;
}

void UGUIEventListener::OnPointerEnter(engine::PointerEventData& eventData) { onEnter(eventData); }

void UGUIEventListener::OnPointerExit(engine::PointerEventData&) { onExit(&gameObject()); }

void UGUIEventListener::OnBeginDrag(engine::PointerEventData& eventData) { onDragStart(&gameObject(), eventData); }

void UGUIEventListener::OnDrag(engine::PointerEventData& eventData) { onDrag(&gameObject(), eventData); }

void UGUIEventListener::OnEndDrag(engine::PointerEventData& eventData) { onDragEnd(&gameObject(), eventData); }

void UGUIEventListener::Update() {
  // Without a long-press handler the press stays open, so a handler assigned while it lasts still
  // counts from the original start.
  if (isUp || !onLongPress.hasLiveHandlers()) return;
  // A press begun at 12.5 is not yet long at exactly 13.5, but is at 13.6.
  if (RealTime() - time > kLongPressSeconds) {
    onLongPress(&gameObject());
    isUp = true;  // once per press
  }
}
