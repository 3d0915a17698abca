#pragma once
// How every tappable thing reports to code: ask for an object's listener and assign its
// callbacks, never subclass a button.
//
//   UGUIEventListener::Get(pot)->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_3::OnPot);
//   UGUIEventListener::Get(pot)->onClick = nullptr;  // the pot takes no more taps
//
// Clicks obey the game's input gate (GameController::isInput) and may fire a sound; the other
// notifications are passed on as they come. A press held for more than a second reports a long
// press, once per press.

#include "audio/audio_sound_type.hpp"
#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/pointer_handlers.hpp"

class UGUIEventListener : public engine::Behaviour,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  using VoidDelegate = CallBack1<engine::GameObject*>;
  using VoidDelegateDrag = CallBack2<engine::GameObject*, const engine::PointerEventData&>;
  using voidDelegateEvent = CallBack1<const engine::PointerEventData&>;

  // Real-time seconds a press must last (strictly longer) to count as a long press.
  static constexpr double kLongPressSeconds = 1.0;

  AudioSoundType m_AudioType = AudioSoundType::None;
  VoidDelegate onClick;
  VoidDelegateDrag onDown;
  voidDelegateEvent onEnter;
  VoidDelegate onExit;
  voidDelegateEvent onUp;
  VoidDelegateDrag onDragStart;
  VoidDelegateDrag onDrag;
  VoidDelegateDrag onDragEnd;
  VoidDelegate onLongPress;
  bool isUp = true;
  float time = 0;  // real time the current press began; 0 when released

  static void Describe(engine::TypeBuilder<UGUIEventListener>& t);

  // The listener of `go`, added when it has none. A sound other than None becomes the click
  // sound; None keeps the one set before (or on the template).
  static UGUIEventListener* Get(engine::GameObject* go, AudioSoundType clickAudio = AudioSoundType::None);

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;

 private:
  double RealTime() const;
};
