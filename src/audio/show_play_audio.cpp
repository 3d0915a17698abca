/*
 * Enabling the component plays soundType on its temp source; volume 0 means the shared source's
 * volume, and with no manager nothing plays.
 */
#include "audio/show_play_audio.hpp"

#include "audio/audio_manager.hpp"

void ShowPlayAudio::Describe(engine::TypeBuilder<ShowPlayAudio>& t) {
  t.Field("soundType", &ShowPlayAudio::soundType).Field("isLoop", &ShowPlayAudio::isLoop);
}
ENGINE_REGISTER_COMPONENT(ShowPlayAudio);

void ShowPlayAudio::OnEnable() {
  if (AudioManager* manager = AudioManager::Instance()) manager->PlayTempSound(soundType, 0, isLoop);
}
