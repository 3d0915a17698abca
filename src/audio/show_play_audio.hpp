#pragma once
// Plays a sound on its temp source every time its object is activated (pop-ups, effects that
// appear with a sound).

#include "audio/audio_sound_type.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

class ShowPlayAudio : public engine::Behaviour {
 public:
  AudioSoundType soundType = AudioSoundType::None;
  bool isLoop = false;

  static void Describe(engine::TypeBuilder<ShowPlayAudio>& t);

 protected:
  void OnEnable() override;
};
