#pragma once
// A two-state button: each tap flips it, shows trueOption in the true state and falseOption in
// the false one, and reports the new state. With `once` it takes a single tap.

#include "audio/audio_sound_type.hpp"
#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

class RadioButton : public engine::Behaviour {
 public:
  bool once = false;
  bool isTrue = false;
  engine::Ref<engine::GameObject> trueOption;
  engine::Ref<engine::GameObject> falseOption;
  AudioSoundType audioSound = AudioSoundType::None;
  CallBack1<bool> onValueChange;

  static void Describe(engine::TypeBuilder<RadioButton>& t);

  // Stops taking taps.
  void Clear();
  void SetValue(bool value);

 protected:
  void Start() override;

 private:
  void OnClick(engine::GameObject* go);
  void ShowOptions();
};
