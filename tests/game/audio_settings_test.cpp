/*
 * Checks Audio.json from both sides: what the AudioManager writes when the player changes volume
 * or mute, and what it makes of a file it finds at start. The file is read when the manager is
 * first asked for in a world, so the reading tests write the bytes, restart the world and only
 * then call Instance. Writing is compared byte for byte, byte order mark included, while reading
 * accepts looser text and falls back value by value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "audio_test_env.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"

using engine::LogCapture;
using engine::LogLevel;

namespace {

constexpr std::string_view kBom = GameDataTestEnv::kBom;

std::string WithBom(std::string_view text) { return std::string(kBom) + std::string(text); }

struct AudioSettingsTest : ::testing::Test {
  AudioTestEnv env;
};

TEST_F(AudioSettingsTest, NothingIsWrittenUntilTheVolumeOrTheMuteChanges) {
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  audio->PlayMusic(AudioSoundType::bg);
  // Setting the music level or muting the shared source directly changes what is heard but isn't
  // saved; SetSoundValue and MuteAllSound are the calls that write.
  audio->SetMusicValue(0.2f);
  audio->MuteSource(true);
  audio->PlayTempSound(AudioSoundType::goods_get);
  // Gives a write put off to a later frame the chance to happen before the file is looked for.
  env.Frames(2);
  EXPECT_FALSE(engine::fs::Exists(env.data.SavePath("Audio.json")));
}

TEST_F(AudioSettingsTest, EveryChangeRewritesTheExactText) {
  AudioManager* audio = AudioManager::Instance();
  struct Step {
    const char* what;
    std::function<void()> change;
    std::string_view text;
  };
  // The steps build on one another: a mute keeps both volumes, and a volume change keeps the mute.
  // SetSoundValue moves the music too, at 0.6 of the slider, so 0.5 stores 0.3 and 1 stores 0.6.
  // Whole numbers are written without a decimal point.
  const std::vector<Step> steps = {
      {"slider at half", [&] { audio->SetSoundValue(0.5f); }, R"({"mute":"False","muisc":"0.3","sound":"0.5"})"},
      {"muted", [&] { audio->MuteAllSound(true); }, R"({"mute":"True","muisc":"0.3","sound":"0.5"})"},
      {"slider full", [&] { audio->SetSoundValue(1); }, R"({"mute":"True","muisc":"0.6","sound":"1"})"},
      {"slider at zero", [&] { audio->SetSoundValue(0); }, R"({"mute":"True","muisc":"0","sound":"0"})"},
      {"unmuted", [&] { audio->MuteAllSound(false); }, R"({"mute":"False","muisc":"0","sound":"0"})"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(env.data.ReadSave("Audio.json"), WithBom(step.text));
  }
}

TEST_F(AudioSettingsTest, SettingsSurviveARestartExactly) {
  AudioManager* audio = AudioManager::Instance();
  audio->SetSoundValue(0.35f);
  audio->MuteAllSound(true);
  // Copied now, because the manager belongs to the world that Restart replaces and `audio` must
  // not be used after it.
  const float music = audio->MusicValue();
  env.Restart();

  AudioManager* restarted = AudioManager::Instance();
  // Compared with exact equality, not EXPECT_FLOAT_EQ: the text on disk must carry enough digits
  // to give back the very same float.
  EXPECT_EQ(restarted->MusicValue(), music);
  EXPECT_EQ(restarted->SoundValue(), 0.35f);
  EXPECT_TRUE(restarted->MusicMute());
  // Temp sources made after the restart take the mute of the shared source.
  EXPECT_TRUE(restarted->PlayTempSound(AudioSoundType::goods_get)->mute);
}

struct SavedCase {
  const char* what;
  std::string bytes;
  bool mute;
  float music;
  float sound;
  std::vector<std::string> warnings;  // texts some warning must contain
};

// Writes the bytes, starts a new world and checks the manager against the case. A case without
// warnings must log nothing at all.
void ExpectRead(AudioTestEnv& env, const SavedCase& c) {
  SCOPED_TRACE(c.what);
  env.data.WriteSave("Audio.json", c.bytes);
  env.Restart();
  // Must open before Instance, which reads the file and does the warning.
  LogCapture log;
  AudioManager* audio = AudioManager::Instance();
  EXPECT_EQ(audio->MusicMute(), c.mute);
  EXPECT_EQ(audio->MusicSource()->mute, c.mute);
  EXPECT_EQ(audio->gameObject().GetComponent<engine::AudioSource>()->mute, c.mute) << "the shared source";
  EXPECT_FLOAT_EQ(audio->MusicValue(), c.music);
  EXPECT_FLOAT_EQ(audio->SoundValue(), c.sound);
  for (const std::string& text : c.warnings) EXPECT_TRUE(log.contains(LogLevel::Warning, text)) << text;
  if (c.warnings.empty()) {
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
  }
  EXPECT_EQ(env.data.ReadSave("Audio.json"), c.bytes) << "reading never rewrites the file";
}

TEST_F(AudioSettingsTest, ReadsAnySpacingWithOrWithoutTheByteOrderMark) {
  // Text values are trimmed and read without regard to case, numbers may use an exponent (1e-1 is
  // 0.1), and levels are held to 0..1, so 1.5 becomes 1 and -2 becomes 0 without a warning.
  const std::vector<SavedCase> cases = {
      {"as written", WithBom(R"({"mute":"True","muisc":"0.3","sound":"0.5"})"), true, 0.3f, 0.5f, {}},
      {"no mark", R"({"mute":"True","muisc":"0.3","sound":"0.5"})", true, 0.3f, 0.5f, {}},
      {"spaced, reordered", WithBom("\n{ \"sound\" : \"0.25\",\n\t\"mute\" : \"False\" ,\"muisc\": \"0.15\" }\r\n"),
       false, 0.15f, 0.25f, {}},
      {"padded values, any case", R"({"mute":" true ","muisc":" 0.4 ","sound":"1e-1"})", true, 0.4f, 0.1f, {}},
      {"plain JSON values", R"({"mute":true,"muisc":0.4,"sound":1})", true, 0.4f, 1, {}},
      {"out of range is clamped", R"({"mute":"False","muisc":"1.5","sound":"-2"})", false, 1, 0, {}},
  };
  for (const SavedCase& c : cases) ExpectRead(env, c);
}

TEST_F(AudioSettingsTest, AValueThatDoesNotReadKeepsItsDefaultAlone) {
  // A bad value falls back to mute off or level 1 while its neighbours are kept. The music
  // fallback is 1 here, not the 0.6 used when no file exists. A number must fill its whole text:
  // "0.5x" and "0,5" are refused, not cut to 0.5 or 0. A bare 1 is no mute.
  const std::vector<SavedCase> cases = {
      {"bad mute", R"({"mute":"Yes","muisc":"0.4","sound":"0.7"})", false, 0.4f, 0.7f, {"\"mute\" is \"Yes\""}},
      {"bad music", R"({"mute":"True","muisc":"loud","sound":"0.7"})", true, 1, 0.7f, {"\"muisc\" is \"loud\""}},
      {"missing sound", R"({"mute":"True","muisc":"0.4"})", true, 0.4f, 1, {"no \"sound\""}},
      {"empty and trailing junk", R"({"mute":"True","muisc":"","sound":"0.5x"})", true, 1, 1,
       {"\"muisc\" is \"\"", "\"sound\" is \"0.5x\""}},
      {"not finite, comma decimal", R"({"mute":"False","muisc":"nan","sound":"0,5"})", false, 1, 1,
       {"\"muisc\"", "\"sound\""}},
      {"wrong kinds", R"({"mute":1,"muisc":null,"sound":[0.5]})", false, 1, 1, {"\"mute\"", "\"muisc\"", "\"sound\""}},
  };
  for (const SavedCase& c : cases) ExpectRead(env, c);
}

TEST_F(AudioSettingsTest, AFileThatIsNoSettingsObjectKeepsEveryDefault) {
  // An empty file isn't treated like an absent one: it gets a warning and music at 1. A truncated
  // file gives nothing, even though its "mute" member was complete.
  const std::vector<SavedCase> cases = {
      {"empty", "", false, 1, 1, {"Audio.json is not JSON"}},
      {"mark only", std::string(kBom), false, 1, 1, {"Audio.json"}},
      {"truncated", WithBom(R"({"mute":"True","mui)"), false, 1, 1, {"Audio.json"}},
      {"a list", R"(["True","0.3","0.5"])", false, 1, 1, {"Audio.json holds no settings object"}},
  };
  for (const SavedCase& c : cases) ExpectRead(env, c);
}

}  // namespace
