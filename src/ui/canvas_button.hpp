#pragma once
// A button that shows and hides itself through its group's alpha: each tap flips it between
// visible and invisible (it still takes taps while invisible). It reports isTrue as set on the
// template, which taps do not change. With `once` it takes a single tap.

#include "audio/audio_sound_type.hpp"
#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas_group.hpp"

class CanvasButton : public engine::Behaviour {
 public:
  bool isTrue = false;  // visible at start
  bool once = false;
  AudioSoundType audioSound = AudioSoundType::None;
  engine::Ref<engine::CanvasGroup> canvas;
  CallBack1<bool> onValueChange;

  static void Describe(engine::TypeBuilder<CanvasButton>& t);

 protected:
  void Start() override;

 private:
  void OnClick(engine::GameObject* go);
};
