#pragma once
// The one place the game plays sound through:
//   - a music source (child "BackgroundMusic") that loops one track;
//   - the shared sound source on the manager's own object, for one-shot effects (clicks,
//     animation events);
//   - temp sources, one per sound name, made on demand under the child "AudioParent", for effects
//     that must be stoppable or looping and for the jingles. They live until ClearAllTempAudio,
//     which the frame manager runs at every frame change.
// It also keeps the player's mute and volume settings in "Audio.json" and restores them when it
// is created. Clips are loaded once per kind (effects, music) and a missing clip is remembered as
// missing, so playing it plays nothing and it is not searched for again.

#include <map>
#include <memory>

#include "audio/audio_sound_type.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class AudioManager : public engine::Behaviour {
 public:
  // Music plays at this share of the player's sound volume.
  static constexpr float kMusicShare = 0.6f;

  // Made on first use, with its sources and the saved settings; nullptr without a world.
  static AudioManager* Instance();

  // The object "AudioParent" that temp sources live under.
  engine::Ref<engine::GameObject> tempAudioParent;

  engine::AudioSource* MusicSource() const { return _musicSource.get(); }
  float MusicValue() const;
  // Music volume = value × 0.6; not saved.
  void SetMusicValue(float value);
  float SoundValue() const;
  // Music volume = value × 0.6 and sound volume = value, then saved.
  void SetSoundValue(float value);
  bool MusicMute() const;
  bool IsSoundPlaying() const;

  // Plays on the sound's temp source, made when needed. A volume of 0 means the shared source's
  // volume; the shared source's mute is copied. Looping restarts the clip; otherwise each call
  // fires a one-shot, so quick repeats overlap.
  engine::AudioSource* PlayTempSound(AudioSoundType soundType, float volume = 0, bool isLoop = false);
  // Fires the clip once on the shared source. The loop flag is accepted and ignored: a loop there
  // could not be stopped without silencing every other effect.
  engine::AudioSource* PlaySound(AudioSoundType soundType, bool isLoop = false);
  // The shared source only; not saved.
  void MuteSource(bool isOn);
  void StopSound();
  // Stops the sound's temp source; logs when it has none.
  void StopSound(AudioSoundType soundType);

  // Starts the track looping at the player's music volume, unless it is already the music clip
  // (playing, paused or stopped alike).
  void PlayMusic(AudioSoundType musicType);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();

  // Music and shared source only; temp sources are left alone.
  void PauseAllSound();
  void ResumeAllSound();
  void StopAllSound();
  // Music and shared source, then saved.
  void MuteAllSound(bool isMute);

  // Destroys the temp sources (stopping them at once) and forgets their clips.
  void ClearAllTempAudio();

  void SaveSet();
  // Applies "Audio.json" when it exists; each value that cannot be read keeps its current value.
  void ExpireSet();

  std::shared_ptr<engine::AudioClip> GetAudioSoundByType(AudioSoundType soundType);
  std::shared_ptr<engine::AudioClip> GetAudioByType(AudioSoundType musicType);
  engine::AudioSource* CreateSoundSource(AudioSoundType soundType);

 protected:
  void Awake() override;

 private:
  void Init();
  // The live temp object of the sound, skipping ones already waiting to be destroyed.
  engine::GameObject* FindTempSource(AudioSoundType soundType) const;
  static std::shared_ptr<engine::AudioClip> GetClip(std::map<AudioSoundType, std::shared_ptr<engine::AudioClip>>& dict,
                                                   AudioSoundType soundType);

  static inline engine::Ref<AudioManager> _instance;
  engine::Ref<engine::AudioSource> _soundSource;
  engine::Ref<engine::AudioSource> _musicSource;
  std::map<AudioSoundType, std::shared_ptr<engine::AudioClip>> sound_clipDict;
  std::map<AudioSoundType, std::shared_ptr<engine::AudioClip>> music_clipDict;
};
