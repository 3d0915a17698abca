/*
 * Routes game audio through a looping music source, one shared effect source and temp sources kept
 * one per sound name. Instance builds the manager on first use: Awake supplies the shared source,
 * then Init makes the rest and applies the saved settings. Play calls fetch their clip through
 * GetClip, which fills one map per kind. The effect map also steers temp sources: PlayTempSound
 * looks for an existing one only when the sound is in it, and ClearAllTempAudio walks it to find
 * what to destroy. Volume and mute live in the sources themselves, and SaveSet reads them from
 * there.
 */
#include "audio/audio_manager.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "audio/audio_settings.hpp"
#include "core/misc_utils.hpp"
#include "core/resources_manager.hpp"
#include "core/util_path.hpp"
#include "data/save_file.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"

ENGINE_REGISTER_COMPONENT(AudioManager);

namespace {
// The enum's name serves as both the clip's resource name and the temp object's name, so renaming
// an enumerator changes which clip is looked up.
std::string SoundName(AudioSoundType soundType) { return std::string(engine::EnumName(soundType)); }
}  // namespace

AudioManager* AudioManager::Instance() {
  if (_instance) return _instance.get();
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::GameObject* object = world->CreateObject("AudioManager");
  object->SetSurviveSceneChange(true);  // lives for the whole run
  _instance = object->AddComponent<AudioManager>();
  _instance->Init();
  return _instance.get();
}

void AudioManager::Awake() {
  // The manager's own source is the shared sound source: it always comes with the component.
  if (!gameObject().GetComponent<engine::AudioSource>()) gameObject().AddComponent<engine::AudioSource>();
}

void AudioManager::Init() {
  engine::World& world = gameObject().world();
  engine::GameObject* music = world.CreateObject("BackgroundMusic", &gameObject());
  tempAudioParent = world.CreateObject("AudioParent", &gameObject());
  _musicSource = music->AddComponent<engine::AudioSource>();
  _musicSource->playOnAwake = false;
  // Awake must have run first, since the shared source it adds is dereferenced here.
  _soundSource = gameObject().GetComponent<engine::AudioSource>();
  _soundSource->playOnAwake = false;
  // Comes last because ExpireSet returns early unless both sources are set.
  ExpireSet();
}

float AudioManager::MusicValue() const { return _musicSource ? _musicSource->volume : 0; }

void AudioManager::SetMusicValue(float value) {
  if (_musicSource) _musicSource->SetVolume(engine::ClampVolume(value * kMusicShare));
}

float AudioManager::SoundValue() const { return _soundSource ? _soundSource->volume : 0; }

// With 0.5 the music goes to 0.3 and the effects to 0.5; SoundValue then returns the player's
// setting unscaled.
void AudioManager::SetSoundValue(float value) {
  SetMusicValue(value);
  if (_soundSource) _soundSource->SetVolume(engine::ClampVolume(value));
  SaveSet();
}

bool AudioManager::MusicMute() const { return _musicSource && _musicSource->mute; }

bool AudioManager::IsSoundPlaying() const { return _soundSource && _soundSource->isPlaying(); }

// Children are matched by name, and one already marked for destruction is passed over, so a sound
// played in the same frame as ClearAllTempAudio gets a new object instead of a dying one.
engine::GameObject* AudioManager::FindTempSource(AudioSoundType soundType) const {
  if (!tempAudioParent) return nullptr;
  const std::string name = SoundName(soundType);
  for (std::size_t i = 0; i < tempAudioParent->childCount(); ++i) {
    engine::GameObject* child = tempAudioParent->child(i);
    if (child->name() == name && !child->destroyPending()) return child;
  }
  return nullptr;
}

engine::AudioSource* AudioManager::CreateSoundSource(AudioSoundType soundType) {
  if (!tempAudioParent) return nullptr;
  engine::GameObject* object = gameObject().world().CreateObject(SoundName(soundType), tempAudioParent.get());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  return source;
}

engine::AudioSource* AudioManager::PlayTempSound(AudioSoundType soundType, float volume, bool isLoop) {
  // A sound whose clip is not cached yet has no temp source from an earlier call here, so the
  // child search is skipped.
  engine::GameObject* temp = sound_clipDict.contains(soundType) ? FindTempSource(soundType) : nullptr;
  engine::AudioSource* source = temp ? temp->GetComponent<engine::AudioSource>() : nullptr;
  if (!source) source = CreateSoundSource(soundType);
  if (!source) return nullptr;
  source->clip = GetAudioSoundByType(soundType);
  source->loop = isLoop;
  source->SetVolume(volume == 0 ? SoundValue() : volume);
  // Copied at each play: MuteSource and MuteAllSound do not touch temp sources, so a change made
  // while this one plays reaches it at its next PlayTempSound.
  source->SetMute(_soundSource && _soundSource->mute);
  if (isLoop) source->Play();
  else source->PlayOneShot(source->clip);
  return source;
}

engine::AudioSource* AudioManager::PlaySound(AudioSoundType soundType, bool /*isLoop*/) {
  if (!_soundSource) return nullptr;
  _soundSource->PlayOneShot(GetAudioSoundByType(soundType));
  return _soundSource.get();
}

void AudioManager::MuteSource(bool isOn) {
  if (_soundSource) _soundSource->SetMute(isOn);
}

void AudioManager::StopSound() {
  if (_soundSource) _soundSource->Stop();
}

void AudioManager::StopSound(AudioSoundType soundType) {
  engine::GameObject* temp = FindTempSource(soundType);
  engine::AudioSource* source = temp ? temp->GetComponent<engine::AudioSource>() : nullptr;
  if (!source) {
    engine::Log("没有找到该音效");
    return;
  }
  source->Stop();
}

void AudioManager::PlayMusic(AudioSoundType musicType) {
  if (!_musicSource) return;
  // A track whose clip was missing leaves the clip null, so this test fails and a repeated call
  // runs through again, finding the cached miss.
  if (_musicSource->clip && _musicSource->clip->name() == SoundName(musicType)) return;
  _musicSource->clip = GetAudioByType(musicType);
  // At the player's volume: a player who turned the sound down keeps it down when tracks change.
  SetMusicValue(SoundValue());
  _musicSource->loop = true;
  _musicSource->Play();
}

void AudioManager::StopMusic() {
  if (_musicSource) _musicSource->Stop();
}

void AudioManager::PauseMusic() {
  if (_musicSource) _musicSource->Pause();
}

void AudioManager::ResumeMusic() {
  if (_musicSource) _musicSource->UnPause();
}

void AudioManager::PauseAllSound() {
  PauseMusic();
  if (_soundSource) _soundSource->Pause();
}

void AudioManager::ResumeAllSound() {
  ResumeMusic();
  if (_soundSource) _soundSource->UnPause();
}

void AudioManager::StopAllSound() {
  StopMusic();
  StopSound();
}

void AudioManager::MuteAllSound(bool isMute) {
  if (_musicSource) _musicSource->SetMute(isMute);
  if (_soundSource) _soundSource->SetMute(isMute);
  SaveSet();
}

// A temp source goes together with its cached clip, which keeps the map in step with the children:
// the next PlayTempSound builds a new source and looks the clip up afresh.
void AudioManager::ClearAllTempAudio() {
  for (auto it = sound_clipDict.begin(); it != sound_clipDict.end();) {
    engine::GameObject* temp = FindTempSource(it->first);
    if (!temp) {
      ++it;  // fired only on the shared source: its clip stays cached
      continue;
    }
    // The object goes at the end of the frame; its sound should not outlast this call.
    if (auto* source = temp->GetComponent<engine::AudioSource>()) source->Stop();
    gameObject().world().Destroy(temp);
    it = sound_clipDict.erase(it);
  }
}

void AudioManager::SaveSet() {
  // Both sources are needed, so a half-built manager does not overwrite the file with partial
  // settings.
  if (!_musicSource || !_soundSource) return;
  SaveFile::Write(UtilPath::audioConfigPath(),
                  AudioSettings::Write(_musicSource->mute, _musicSource->volume, _soundSource->volume));
}

// Sets the sources directly instead of through SetSoundValue, so loading does not write the file
// again and the saved music volume is taken as it is, not recomputed as 0.6 of the sound volume.
// PlayMusic does recompute it from SoundValue.
void AudioManager::ExpireSet() {
  if (!_musicSource || !_soundSource) return;
  const std::string path = UtilPath::audioConfigPath();
  if (!engine::fs::Exists(path)) return;  // first start: the defaults stand until a setting changes
  const std::optional<std::string> text = engine::fs::ReadAllText(path);  // logs why it could not be read
  if (!text) return;
  const std::optional<AudioSettings> settings = AudioSettings::Read(*text, path);
  if (!settings) return;
  // The file holds one mute, written from the music source, and it goes to both sources.
  if (settings->mute) {
    _soundSource->SetMute(*settings->mute);
    _musicSource->SetMute(*settings->mute);
  }
  if (settings->muisc) _musicSource->SetVolume(*settings->muisc);
  if (settings->sound) _soundSource->SetVolume(*settings->sound);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetClip(
    std::map<AudioSoundType, std::shared_ptr<engine::AudioClip>>& dict, AudioSoundType soundType) {
  auto it = dict.find(soundType);
  // Testing for the entry rather than the pointer lets a cached null count as a hit.
  if (it == dict.end()) {
    ResourcesManager* resources = ResourcesManager::Instance();
    // A miss is kept too, so a missing clip is not searched for on every play.
    it = dict.emplace(soundType, resources ? resources->GetAudio(SoundName(soundType)) : nullptr).first;
  }
  return it->second;
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioSoundByType(AudioSoundType soundType) {
  return GetClip(sound_clipDict, soundType);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioByType(AudioSoundType musicType) {
  return GetClip(music_clipDict, musicType);
}
