// Level 50 on its shipped template: the title's music goes on into the level and turns to the
// tender tune only as the family sits down, and passing the last level saves progress 51. (The
// ending itself is played by tests/scripts/level_50_pass.play.)

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "audio/audio_manager.hpp"
#include "automation/script_runner.hpp"
#include "core/util_path.hpp"
#include "headless_game_test.hpp"
#include "levels/level_50.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_50Test : HeadlessGameTest {
  // Each call builds a fresh runner on the fixture's one engine, so the game carries on from where
  // the previous call left it. A failed ASSERT here returns only from this helper; the calling
  // test runs on.
  void Play(const std::string& lines) {
    ScriptRunner runner(*eng);
    std::istringstream script(lines);
    std::ostringstream out;
    ASSERT_EQ(runner.Run(script, out), 0) << out.str();
  }
  // With no manager, source or clip the name is empty, so a comparison with a track name fails
  // instead of crashing.
  static std::string MusicName() {
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* music = audio ? audio->MusicSource() : nullptr;
    return music && music->clip ? music->clip->name() : "";
  }
  static const engine::AudioClip* MusicClip() {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->MusicSource() ? audio->MusicSource()->clip.get() : nullptr;
  }
};

TEST_F(Level_50Test, TheTitleMusicGoesOnUntilTheFamilySitsDown) {
  Play("open MainFrame\nidle\n");
  const engine::AudioClip* titleMusic = MusicClip();
  ASSERT_NE(titleMusic, nullptr);
  ASSERT_EQ(MusicName(), "bg");
  Play("open Level_50\nidle\n");
  // Comparing pointers is stricter than comparing names: another clip also called "bg" would fail
  // here.
  EXPECT_EQ(MusicClip(), titleMusic) << "opening the level keeps the title's track";
  EXPECT_TRUE(AudioManager::Instance()->MusicSource()->isPlaying());

  // The two waits bracket the change of tune: still "bg" after 1.2, "gandong" by 1.2 + 0.5 = 1.7.
  Play("tap pmDJ\nidle\ntap trueBtn\nuse pmDJ guoZone\nwait 1.2\n");
  EXPECT_EQ(MusicName(), "bg") << "the noodles going in are not yet the moment";
  Play("wait 0.5\n");
  EXPECT_EQ(MusicName(), "gandong") << "the family sits down to the tender tune";
  EXPECT_TRUE(AudioManager::Instance()->MusicSource()->isPlaying());
}

TEST_F(Level_50Test, PassingTheLastLevelSavesProgressPastIt) {
  Play("open Level_50\nidle\ntap pmDJ\nidle\ntap trueBtn\nuse pmDJ guoZone\nexpect over pass\n");
  std::ifstream saved(UtilPath::setConfigPath());
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  // A substring search lets the file hold other text, but the match is exact: 51 in quotes, no
  // spaces. A file that can't be opened reads as empty and fails.
  EXPECT_NE(text.find(R"({"level":"51"})"), std::string::npos) << text;
}

}  // namespace
