/*
 * Plays music, shared effects and temp effects through the AudioManager singleton and checks
 * volume, mute and which sources are still sounding. Music has a source of its own under
 * "BackgroundMusic", PlaySound uses the source on the manager's object, and PlayTempSound keeps
 * one child of "AudioParent" per sound name. Time moves only when a test calls env.Frames, at 60
 * frames a second, so clip lengths can be counted in frames. Clips and saved settings go on disk
 * before the manager is first asked for.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/audio_manager.hpp"
#include "audio/show_play_audio.hpp"
#include "audio_test_env.hpp"
#include "core/misc_utils.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_template.hpp"
#include "engine/platform/log.hpp"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Clips of one second for music, half a second (30 frames) for effects; "mao" has none.
struct AudioManagerTest : ::testing::Test {
  // Built before SetUp runs, so the sound system and the world are there when the manager is first
  // asked for.
  AudioTestEnv env;
  AudioManager* audio = nullptr;

  void SetUp() override {
    for (const char* music : {"bg", "gandong"}) env.ShipClip(music, 1);
    for (const char* effect : {"goods_get", "UItonguan", "ding", "luoshui"}) env.ShipClip(effect, 0.5);
    audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
  }
  engine::GameObject* TempParent() const { return audio->gameObject().Find("AudioParent"); }
  engine::AudioSource* SharedSource() const { return audio->gameObject().GetComponent<engine::AudioSource>(); }
};

TEST_F(AudioManagerTest, FirstStartPlaysMusicAtSixTenthsAndEffectsAtFullVolume) {
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_EQ(audio->gameObject().name(), "AudioManager");
  ASSERT_NE(audio->gameObject().Find("BackgroundMusic"), nullptr);
  EXPECT_EQ(audio->MusicSource(), audio->gameObject().Find("BackgroundMusic")->GetComponent<engine::AudioSource>());
  ASSERT_NE(TempParent(), nullptr);

  audio->PlayMusic(AudioSoundType::bg);
  audio->PlaySound(AudioSoundType::ding);
  EXPECT_FLOAT_EQ(audio->MusicValue(), 0.6f);
  EXPECT_FLOAT_EQ(audio->SoundValue(), 1);
  EXPECT_FALSE(audio->MusicMute());
  EXPECT_TRUE(audio->IsSoundPlaying());
  // Two seconds: twice the length of "bg" and four times that of "ding", so music still playing
  // here must have looped.
  env.Frames(120);
  EXPECT_TRUE(audio->MusicSource()->isPlaying()) << "the music loops";
  EXPECT_FALSE(audio->IsSoundPlaying()) << "the effect was fired once";
}

TEST_F(AudioManagerTest, TheSameTrackIsNeverRestarted) {
  audio->PlayMusic(AudioSoundType::bg);
  audio->PauseMusic();
  // The music level is the slider value times 0.6, so 0.5 gives the 0.3 expected below.
  audio->SetMusicValue(0.5f);
  // Asking for the current track changes nothing, not even its pause. A caller that wants it to
  // sound again can't rely on PlayMusic.
  audio->PlayMusic(AudioSoundType::bg);
  EXPECT_FALSE(audio->MusicSource()->isPlaying()) << "still paused";
  EXPECT_FLOAT_EQ(audio->MusicValue(), 0.3f);
  audio->StopMusic();
  audio->PlayMusic(AudioSoundType::bg);
  EXPECT_FALSE(audio->MusicSource()->isPlaying()) << "still stopped";

  audio->PlayMusic(AudioSoundType::gandong);
  EXPECT_TRUE(audio->MusicSource()->isPlaying());
  EXPECT_EQ(audio->MusicSource()->clip->name(), "gandong");
  EXPECT_TRUE(audio->MusicSource()->loop);
}

TEST(AudioManagerMusicVolume, ANewTrackStartsAtThePlayersVolume) {
  struct Case {
    const char* what;
    const char* saved;  // nullptr: no settings file
    float music;
  };
  // These rows need their own environment because the settings file has to exist before the
  // manager starts. The saved music number is the final level: 0.3 is played as 0.3, not scaled by
  // 0.6 again to 0.18, and a saved 0 stays silent instead of falling back to 0.6.
  for (const Case& c : {Case{"nothing saved", nullptr, 0.6f},
                        Case{"slider at half", R"({"mute":"False","muisc":"0.3","sound":"0.5"})", 0.3f},
                        Case{"slider at zero", R"({"mute":"False","muisc":"0","sound":"0"})", 0}}) {
    SCOPED_TRACE(c.what);
    AudioTestEnv env;
    env.ShipClip("bg", 1);
    env.ShipClip("gandong", 1);
    if (c.saved) env.data.WriteSave("Audio.json", c.saved);
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(AudioSoundType::bg);
    EXPECT_FLOAT_EQ(audio->MusicValue(), c.music);
    audio->PlayMusic(AudioSoundType::gandong);  // the last level switches tracks
    EXPECT_FLOAT_EQ(audio->MusicValue(), c.music);
  }
}

TEST_F(AudioManagerTest, QuickRepeatsOfATempSoundOverlapOnOneSource) {
  audio->SetSoundValue(0.4f);
  engine::AudioSource* first = audio->PlayTempSound(AudioSoundType::goods_get);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->volume, 0.4f) << "volume 0 means the shared source's volume";
  // The first play ends at frame 30. The second starts at frame 20 and ends at frame 50, so the
  // source must sound at frame 40 and be quiet at frame 55.
  env.Frames(20);
  EXPECT_EQ(audio->PlayTempSound(AudioSoundType::goods_get, 0.8f), first);
  EXPECT_FLOAT_EQ(first->volume, 0.8f);
  ASSERT_EQ(TempParent()->childCount(), 1u);
  EXPECT_EQ(TempParent()->child(0)->name(), "goods_get");
  env.Frames(20);
  EXPECT_TRUE(first->isPlaying()) << "the second play did not cut the first short, nor end with it";
  env.Frames(15);
  EXPECT_FALSE(first->isPlaying());
}

TEST_F(AudioManagerTest, StopSoundStopsATempSourceByNameAndLogsWhenThereIsNone) {
  // The last argument makes the source loop; 60 frames are twice the clip, so a single play would
  // be over by the check.
  engine::AudioSource* loop = audio->PlayTempSound(AudioSoundType::UItonguan, 0, true);
  env.Frames(60);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(audio->PlayTempSound(AudioSoundType::UItonguan, 0, true), loop);
  // Keeps the shared source busy, so the last check can tell that a StopSound which finds no temp
  // source leaves it alone.
  audio->PlaySound(AudioSoundType::ding);

  LogCapture log;
  audio->StopSound(AudioSoundType::UItonguan);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(log.entries().empty());
  // "luoshui" was never played and "ding" has no temp source; both are ordinary log lines, not
  // warnings.
  for (AudioSoundType never : {AudioSoundType::luoshui, AudioSoundType::ding}) {
    log.clear();
    audio->StopSound(never);  // ding only ever sounded on the shared source
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Log);
    EXPECT_EQ(log.entries()[0].text, "没有找到该音效");
  }
  EXPECT_TRUE(audio->IsSoundPlaying());
}

TEST_F(AudioManagerTest, ClearAllTempAudioSilencesAndRemovesTempSourcesAtOnce) {
  engine::AudioSource* effect = audio->PlayTempSound(AudioSoundType::goods_get);
  engine::AudioSource* loop = audio->PlayTempSound(AudioSoundType::UItonguan, 0, true);
  audio->PlaySound(AudioSoundType::ding);
  env.Frames(1);

  // The sources must be silent as soon as this returns, before another frame runs, though their
  // objects may last until the frame ends.
  audio->ClearAllTempAudio();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(audio->IsSoundPlaying()) << "the shared source is not a temp source";
  // Played again before the old object is gone: a new source, which is the one that survives.
  engine::AudioSource* again = audio->PlayTempSound(AudioSoundType::goods_get);
  EXPECT_NE(again, effect);
  // Lets the removal of the old objects finish. One child left proves that the new "goods_get"
  // wasn't swept away with the old one of the same name.
  env.Frames(1);
  ASSERT_EQ(TempParent()->childCount(), 1u);
  EXPECT_EQ(TempParent()->child(0)->GetComponent<engine::AudioSource>(), again);
  EXPECT_TRUE(again->isPlaying());
  // The lookup by name must now reach the new source.
  audio->StopSound(AudioSoundType::goods_get);
  EXPECT_FALSE(again->isPlaying());
}

TEST_F(AudioManagerTest, MuteAllCoversMusicAndSharedSourceAndLaterTempPlays) {
  audio->PlayMusic(AudioSoundType::bg);
  audio->MuteAllSound(true);
  EXPECT_TRUE(audio->MusicMute());
  EXPECT_TRUE(SharedSource()->mute);
  // A temp source takes the shared source's mute when it is played, so the same sound played after
  // the unmute comes back unmuted.
  EXPECT_TRUE(audio->PlayTempSound(AudioSoundType::goods_get)->mute);
  audio->MuteAllSound(false);
  EXPECT_FALSE(audio->PlayTempSound(AudioSoundType::goods_get)->mute);

  // MuteAllSound has already written the file, so this text is the state that MuteSource must
  // leave untouched.
  const auto saved = env.data.ReadSave("Audio.json");
  audio->MuteSource(true);
  EXPECT_TRUE(SharedSource()->mute);
  EXPECT_FALSE(audio->MusicMute()) << "the shared source only";
  EXPECT_EQ(env.data.ReadSave("Audio.json"), saved) << "not saved";
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothingUntilItsTempSourceIsCleared) {
  // A sound without a clip still returns a source, so callers get no null here, just a source with
  // no clip that stays silent.
  engine::AudioSource* temp = audio->PlayTempSound(AudioSoundType::mao);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->clip, nullptr);
  EXPECT_FALSE(temp->isPlaying());
  audio->PlayMusic(AudioSoundType::mao);
  EXPECT_FALSE(audio->MusicSource()->isPlaying());

  env.ShipClip("mao", 0.5);  // arrives later: the miss is remembered...
  audio->PlaySound(AudioSoundType::mao);
  EXPECT_FALSE(audio->IsSoundPlaying());
  audio->ClearAllTempAudio();  // ...until the temp source and its clip are forgotten
  EXPECT_TRUE(audio->PlayTempSound(AudioSoundType::mao)->isPlaying());
}

TEST_F(AudioManagerTest, ShowPlayAudioPlaysEachTimeItsObjectIsActivated) {
  auto popup = engine::Templates::Parse(
      "Popup", R"({"name": "Popup", "components": [{"type": "ShowPlayAudio", "soundType": "UItonguan"}]})");
  ASSERT_NE(popup, nullptr);
  // Instantiating counts as the first activation: the temp source already exists and plays without
  // a frame having run.
  engine::GameObject* shown = engine::Templates::Instantiate(*popup, nullptr, *env.world);
  ASSERT_EQ(shown->GetComponent<ShowPlayAudio>()->soundType, AudioSoundType::UItonguan);
  engine::GameObject* temp = TempParent()->Find("UItonguan");
  ASSERT_NE(temp, nullptr);
  auto* source = temp->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->isPlaying());

  // Ten frames more than the clip lasts, so the sound heard after the object is switched back on
  // must be a new play.
  env.Frames(40);
  EXPECT_FALSE(source->isPlaying());
  shown->SetActive(false);
  shown->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

// The game's seventy sounds, then the refused drop's "goods_back" added after them.
TEST(AudioManagerSoundType, NamesNumberedInOrderAndConvertibleBothWays) {
  const auto entries = engine::EnumTraits<AudioSoundType>::entries();
  ASSERT_EQ(entries.size(), 71u);
  EXPECT_EQ(MiscUtils::GetEnumCount<AudioSoundType>(), 71);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The values must run from 0 without gaps, so that a table position and an enum number mean
    // the same sound.
    EXPECT_EQ(static_cast<std::size_t>(entries[i].value), i) << entries[i].name;
    names.insert(entries[i].name);
  }
  EXPECT_EQ(names.size(), 71u) << "names are unique";
  // Pins a few numbers, so a sound inserted in the middle fails here: one placed before "gandong"
  // would push it from 42 to 43. "delete" is a C++ keyword, so the name text of that entry can't
  // be its enumerator's own spelling.
  for (const auto& [name, number] : {std::pair{"None", 0}, {"bg", 1}, {"goods_get", 4}, {"xiaopang_huaixiao", 18},
                                     {"delete", 33}, {"gandong", 42}, {"katong_fei", 68}, {"ding", 69},
                                     {"goods_back", 70}}) {
    EXPECT_EQ(engine::EnumName(static_cast<AudioSoundType>(number)), name);
    EXPECT_EQ(engine::EnumFromName<AudioSoundType>(name), static_cast<AudioSoundType>(number));
  }
}

}  // namespace
