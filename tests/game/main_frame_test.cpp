// The title screen through real taps on the shipped start scene.

#include <gtest/gtest.h>

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "data/data_manage.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/toggle.hpp"
#include "main_menu_test_env.hpp"
#include "screens/node_manager.hpp"

// The Level_5 prefab written by MainMenuTestEnv names this component by its type, so the type has
// to be registered before that level can be built.
ENGINE_REGISTER_COMPONENT(MainMenuTestLevel);

namespace {

// One system language with the picture codes expected for it. Buttons and title have separate
// codes because they can differ: Korean has its own title "ko" but the "en" buttons, and
// Traditional Chinese has the title "cht" with the "ch" buttons.
struct LanguageCase {
  const char* name;
  engine::SystemLanguage system;
  const char* buttons;  // code of the start, opening and heading pictures
  const char* title;
};

class MainFrameLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MainFrameLanguageTest, PicturesFollowTheGameAndSystemLanguage) {
  const LanguageCase& c = GetParam();
  // The system language goes in at engine start, so each case boots a whole game of its own.
  MainMenuTestEnv env(c.system);
  MainFrame* frame = env.Frame();
  ASSERT_NE(frame, nullptr);
  const std::string lang = std::string("Sprites/Langs/") + c.buttons;
  EXPECT_EQ(MainMenuTestEnv::SpriteOf(frame->startBtn.get()), lang + "_ks");
  EXPECT_EQ(MainMenuTestEnv::SpriteOf(frame->openingBtn.get()), lang + "_opening");
  EXPECT_EQ(frame->selectTitle->sprite->resourcePath(), lang + "_xg");
  EXPECT_EQ(frame->title->sprite->resourcePath(), std::string("Sprites/Langs/") + c.title + "_1");
  int width = 0;
  // Looks up the width the environment gave this code's picture, such as 105 for "ko". Every code
  // has a different width, so a title left at another picture's size is caught; a code not in the
  // list leaves 0 and fails.
  for (const auto& [code, w] : MainMenuTestEnv::kCodes)
    if (std::string(code) == c.title) width = w;
  EXPECT_EQ(frame->title->gameObject().rect().sizeDelta.x, width) << "sized to the picture";
}

// French stands for the languages without pictures, which get "en". The case name becomes part of
// the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    MainFrame, MainFrameLanguageTest,
    ::testing::Values(LanguageCase{"English", engine::SystemLanguage::English, "en", "en"},
                      LanguageCase{"Korean", engine::SystemLanguage::Korean, "en", "ko"},
                      LanguageCase{"French", engine::SystemLanguage::French, "en", "en"},
                      LanguageCase{"Simplified", engine::SystemLanguage::ChineseSimplified, "ch", "ch"},
                      LanguageCase{"Traditional", engine::SystemLanguage::ChineseTraditional, "ch", "cht"},
                      LanguageCase{"Japanese", engine::SystemLanguage::Japanese, "jp", "jp"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The environment is a member, so each test starts a fresh English game with a data folder of its
// own, and no saved setting carries over.
struct MainFrameTest : ::testing::Test {
  MainMenuTestEnv env;
  // False both for a node that was never created and for one that is hidden; a test that must tell
  // them apart asks GetNode itself.
  static bool NodeShown(const char* name) {
    Node* node = NodeManager::GetNode(name);
    return node && node->gameObject().activeInHierarchy();
  }
};

TEST_F(MainFrameTest, FirstStartShowsTheOpeningOverTheLevelSelectOnce) {
  EXPECT_FALSE(env.Find("selectPanel")->activeSelf());
  env.Tap("startBtn");
  EXPECT_TRUE(env.Find("selectPanel")->activeInHierarchy());
  EXPECT_TRUE(NodeShown("BeginNode"));
  // This saved mark is what the second start below is measured against.
  EXPECT_EQ(env.eng->prefs().GetInt("isGet"), 1);

  // Leaves the opening and the level select again, so the next tap is a second start in the same
  // game.
  NodeManager::CloseTargetNode("BeginNode");
  env.Tap("backBtn");
  ASSERT_FALSE(env.Find("selectPanel")->activeSelf());
  env.Tap("startBtn");
  EXPECT_TRUE(env.Find("selectPanel")->activeInHierarchy());
  EXPECT_FALSE(NodeShown("BeginNode")) << "shown once only";
}

TEST_F(MainFrameTest, NoOpeningOnceLevelOneHasBeenPassed) {
  DataManage::Instance().SetCurLevel(2);
  // The level was changed after the frame had been built, so the frame is built anew before the
  // tap.
  env.Reopen();
  env.Tap("startBtn");
  EXPECT_TRUE(env.Find("selectPanel")->activeInHierarchy());
  // Stricter than NodeShown: the opening must not even have been created, and the saved mark stays
  // unset.
  EXPECT_EQ(NodeManager::GetNode("BeginNode"), nullptr);
  EXPECT_FALSE(env.eng->prefs().HasKey("isGet"));
}

TEST_F(MainFrameTest, OpeningButtonReplaysTheStory) {
  env.Tap("openingBtn");
  EXPECT_TRUE(NodeShown("BeginNode"));
  EXPECT_FALSE(env.eng->prefs().HasKey("isGet")) << "only the first start marks it";
}

TEST_F(MainFrameTest, SoundToggleShowsAndSetsTheMute) {
  // Muted before the frame is rebuilt, so the toggle has to pick up an existing setting; on means
  // muted.
  AudioManager::Instance()->MuteAllSound(true);
  MainFrame* frame = env.Reopen();
  EXPECT_TRUE(frame->audioBtn->isOn());
  EXPECT_TRUE(env.Find("mute")->activeSelf());
  // Putting the toggle into its starting position must not act like a tap, which would turn the
  // sound back on.
  EXPECT_TRUE(AudioManager::Instance()->MusicMute()) << "showing the setting does not change it";

  env.Tap("audioBtn");
  EXPECT_FALSE(frame->audioBtn->isOn());
  EXPECT_FALSE(AudioManager::Instance()->MusicMute());
  env.Tap("audioBtn");
  EXPECT_TRUE(AudioManager::Instance()->MusicMute());
}

TEST_F(MainFrameTest, ShowHideBtnMovesTheThreeTogether) {
  MainFrame* frame = env.Frame();
  frame->ShowHideBtn(false);
  for (const char* name : {"audioBtn", "startBtn", "dianZanBtn"}) EXPECT_FALSE(env.Find(name)->activeSelf()) << name;
  // The opening button is not part of the group and stays visible while the three are hidden.
  EXPECT_TRUE(env.Find("openingBtn")->activeSelf());
  frame->ShowHideBtn(true);
  for (const char* name : {"audioBtn", "startBtn", "dianZanBtn"}) EXPECT_TRUE(env.Find(name)->activeSelf()) << name;
}

TEST_F(MainFrameTest, MissingPictureIsLoggedAndTheTemplatePictureStays) {
  // No pictures exist for this code. The capture starts before the rebuild because the error is
  // logged while the frame looks for them.
  GameController::Instance()->gameLanguage = "xx";
  engine::LogCapture log;
  MainFrame* frame = env.Reopen();
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "sprite path error:Langs/xx_ks"));
  EXPECT_EQ(MainMenuTestEnv::SpriteOf(frame->startBtn.get()), "Sprites/Com/btn_orange_big");
}

}  // namespace
