#pragma once
// A button that slides sideways by moveNum on each tap, flipping side every time. Unless it
// loops, it completes on its (needNum + 1)-th slide: it stops taking taps and calls endAction.
// Taps during a slide are ignored.

#include "audio/audio_sound_type.hpp"
#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_registry.hpp"

class PointButton : public engine::Behaviour {
 public:
  static constexpr float kSlideSeconds = 0.1f;

  bool loop = false;
  bool isRight = false;
  float moveNum = 0;
  int needNum = 0;
  CallBack endAction;
  AudioSoundType audioSound = AudioSoundType::None;
  int curNum = 0;
  bool isInput = true;

  static void Describe(engine::TypeBuilder<PointButton>& t);

  // Slides from where it is, left when isRight, else right.
  void MoveTo();
  // Puts it on a side and completes it without sliding.
  void SetValue(bool isTrue);

 protected:
  void Start() override;

 private:
  void OnClick(engine::GameObject* go);
  void OnMoveEnd();
};
