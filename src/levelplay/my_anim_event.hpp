#pragma once
// The bridge between a level's scripted animation and the game's rules. The level starts it
// (Play) and names what follows (onEndEvent, onEvent1..3); the clip's events say when it starts
// (closing the input gate, hiding startHideGo), when its mid-points and sounds come and when it
// ends. One drawn frame after the end the animator stops on its last pose, the gate opens, the
// object stays or goes (endState) and onEndEvent runs.
//
// Showing the object (activating it without Play) runs the animation only while its animator
// is still on, that is before its first end; after that it shows the last pose, and only Play
// runs it again. An animator switched off on the template stays off until Play.
//
// Clip events: StartEvent, StartEvent1 (int: 1 keeps taps working), EndEvent, Event1..3,
// PlayAnimSound and StopAnimSound (enum: the sound's name).

#include <vector>

#include "audio/audio_sound_type.hpp"
#include "core/call_back.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/enum_traits.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"

// Whether the animation object stays active after its end.
enum class MyAnimEndState { hide = 0, show = 1 };

ENGINE_ENUM_NAMES(MyAnimEndState, {"hide", MyAnimEndState::hide}, {"show", MyAnimEndState::show});

class MyAnimEvent : public engine::Behaviour {
 public:
  CallBack onEvent1, onEvent2, onEvent3;
  CallBack onEndEvent;
  std::vector<engine::Ref<engine::GameObject>> startHideGo;
  std::vector<engine::Ref<engine::GameObject>> endShowGo;
  MyAnimEndState endState = MyAnimEndState::show;
  std::vector<AudioSoundType> needLoopSoundList;
  engine::Ref<engine::Animator> myAnim;  // this object's animator, found on first use

  static void Describe(engine::TypeBuilder<MyAnimEvent>& t);

  // Runs the animation from its first frame, applied at once.
  void Play();
  // Deactivates the object; an end still waiting for its frame to be drawn is dropped. Safe
  // from inside onEndEvent.
  void Hide();

  void StartEvent();
  void StartEvent1(int isInput);
  void EndEvent();
  void Event1();
  void Event2();
  void Event3();
  // The loop request has no effect: the shared source fires every sound once.
  void PlayAnimSound(AudioSoundType audioSound);
  void StopAnimSound(AudioSoundType audioSound);

 private:
  engine::Animator* MyAnim();
  void SetInputGate(bool isInput);
  void HideStartObjects();
  // An animation this one's end shows that closes the input gate as it starts takes the gate
  // over: opening it in between would let a tap in before that animation's first frame.
  bool HandsGateOver() const;
  engine::Routine MyAnimEnabled();
};
