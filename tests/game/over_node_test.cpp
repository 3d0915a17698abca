// The level-over pop-up on small fixture levels (tests/fixtures/Prefabs/Frames/Levels/Level_93
// and Level_94), opened the way a level ends and driven through real engine frames and taps.

#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/log.hpp"
#include "headless_game.hpp"
#include "core/game_controller.hpp"
#include "core/resources_manager.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/ui/canvas.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/over_node.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"
#include "screens/tip_manager.hpp"

namespace {

using engine::GameObject;

// Adds nothing to LevelFrame, so the tests see the base class's own way of ending a level.
class OverTestLevel : public LevelFrame {};
ENGINE_REGISTER_COMPONENT(OverTestLevel);

// Boots a whole headless game for each test and adds two level records and one collectable ending
// to its tables. Tests then end a level, run real frames and look at the pop-up, the shared
// controllers and the save.
struct OverNodeTest : ::testing::Test {
  static constexpr int kLevel = 93;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // saves.
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("fk-over-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> eng;

  void SetUp() override {
    std::string error;
    eng = BootHeadlessGame(data, error);
    // A failure here skips the test body, but TearDown still runs and removes the folder.
    ASSERT_TRUE(eng) << error;
    DataManage& table = DataManage::Instance();
    table.levelList.push_back({kLevel, false, false, false});
    table.levelList.push_back({kLevel + 1, false, false, false});
    CollectData ending;
    ending.Id = 900;
    ending.Level = kLevel;
    ending.IconPath = "collect_5";
    table.collectList.push_back(ending);
    // Makes 94 the last level, so "next" after 93 leads to a real level. Tests that need the end
    // of the game, or a missing level, change this value.
    GameController::Instance()->maxLevel = kLevel + 1;
  }
  void TearDown() override {
    // The engine goes first, while its data folder still exists. The template cache is cleared by
    // hand so that the next test loads its templates afresh.
    eng.reset();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(data);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  LevelFrame* OpenLevel(int level) {
    // The cast gives null both when nothing opened and when the frame is not a level, so callers
    // check the result.
    auto* frame = dynamic_cast<LevelFrame*>(FrameManager::Instance()->OpenFrame("Level_" + std::to_string(level), true));
    Frames(2);
    return frame;
  }
  // Ends the level as the level code does and waits past the delay and the opening tween.
  OverNode* End(bool pass, bool isCollect) {
    LevelFrame* level = OpenLevel(kLevel);
    EXPECT_NE(level, nullptr);
    // EXPECT with a plain return, because GoogleTest's ASSERT macros cannot be used in a function
    // that returns a value.
    if (!level) return nullptr;
    level->OverFrame(pass, 0, isCollect);
    // At 60 frames a second the wait and the tween take about 60 + 20 = 80 frames, which leaves
    // some 20 to spare.
    Frames(100);  // a pass waits one second, then the title tween runs 20 frames
    return NodeManager::GetNode<OverNode>();
  }
  // Presses and releases at the object's position, turned into screen coordinates by the main
  // canvas. The frame between the two lets the game see the press before the release, and the
  // frames after it let the click take effect.
  void Tap(GameObject* go) {
    const engine::Vec3 c = go->rect().position();
    const engine::Vec2 at = engine::Canvas::Main()->WorldToScreen({c.x, c.y});
    engine::Input::Get().InjectPointerMove(at);
    engine::Input::Get().InjectPointerDown(at);
    Frames(1);
    engine::Input::Get().InjectPointerUp(at);
    Frames(3);
  }
  static std::string SpriteOf(const engine::Image* image) {
    // A missing image or sprite gives an empty name, so the comparison fails with a readable
    // message instead of a crash.
    return image && image->sprite ? ResourcesManager::SpriteName(*image->sprite) : std::string();
  }
  // The record as a fresh start of the game reads it back from the save.
  static std::optional<LevelData> SavedRecord(int id) {
    // A separate object, not the shared instance, so a value that was changed in memory but not
    // written cannot satisfy a test.
    DataManage reloaded;
    reloaded.Init();
    for (const LevelData& d : reloaded.levelList)
      if (d.id == id) return d;
    return std::nullopt;
  }
};

TEST_F(OverNodeTest, PassSavesTheLevelMovesProgressOnAndShowsAllButtonsAfterTheTween) {
  OverNode* over = End(true, false);
  ASSERT_NE(over, nullptr);
  EXPECT_TRUE(over->isPass);
  EXPECT_EQ(DataManage::Instance().GetCurLevel(), kLevel + 1);
  const std::optional<LevelData> saved = SavedRecord(kLevel);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->unLock);
  EXPECT_EQ(SpriteOf(over->icon.get()), "cg");
  EXPECT_EQ(SpriteOf(over->anim->gameObject().GetComponent<engine::Image>()), "clear");
  // The collectable picture belongs to collectable endings, and this pass is not one.
  EXPECT_FALSE(over->collect->gameObject().activeSelf());
  EXPECT_TRUE(over->resetBtn->activeSelf());
  EXPECT_TRUE(over->homeBtn->activeSelf());
  EXPECT_TRUE(over->nextBtn->activeSelf());
  EXPECT_TRUE(GameController::Instance()->isInput);
}

// A pass makes two saves; stopped after the first, the level is passed and the next one not yet
// open, never the next level open with this one not passed.
TEST_F(OverNodeTest, APassStoppedBetweenItsTwoSavesHasSavedTheLevelRecordFirst) {
  int writes = 0;
  // A byte count of 0 marks the start of a write, so the counter goes up once per write and not
  // once per chunk. From the second write on the callback returns true, which makes the write
  // fail: the first save lands and the second does not.
  engine::fs::testing::SetWriteFault([&writes](std::size_t bytesSoFar) {
    if (bytesSoFar == 0) ++writes;
    return writes > 1;
  });
  OverNode* over = End(true, false);
  // Cleared before the first ASSERT, since an early return would otherwise leave the fault, and
  // its reference to a local counter, in place for later tests.
  engine::fs::testing::SetWriteFault({});
  ASSERT_NE(over, nullptr);
  ASSERT_EQ(writes, 2);
  const std::optional<LevelData> saved = SavedRecord(kLevel);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->unLock);
  // The second save would have moved progress to 94.
  EXPECT_LT(DataManage::Instance().GetCurLevel(), kLevel + 1);
}

TEST_F(OverNodeTest, ButtonsStayHiddenAndInputClosedUntilTheTitleTweenEnds) {
  LevelFrame* level = OpenLevel(kLevel);
  ASSERT_NE(level, nullptr);
  // Opened directly instead of through OverFrame, so there is no one-second wait and the tween
  // starts with SetLevel.
  auto* over = dynamic_cast<OverNode*>(NodeManager::OpenNode("OverNode", true, true));
  ASSERT_NE(over, nullptr);
  // Closed by hand, so that finding it open at the end proves the pop-up opened it.
  GameController::Instance()->isInput = false;
  over->SetLevel(true, "cg", false);
  // Two frames are well inside the 20-frame tween; the 60 further down are well past it.
  Frames(2);
  EXPECT_FALSE(over->resetBtn->activeSelf());
  EXPECT_FALSE(over->nextBtn->activeSelf());
  EXPECT_FALSE(GameController::Instance()->isInput);
  Frames(60);
  EXPECT_TRUE(over->nextBtn->activeSelf());
  EXPECT_TRUE(GameController::Instance()->isInput);
}

TEST_F(OverNodeTest, PassOnAnEarlierLevelKeepsTheHigherProgress) {
  // Higher than the 94 that passing level 93 would give, so the pass must not lower it. The record
  // of level 93 is still saved.
  DataManage::Instance().SetCurLevel(120);
  End(true, false);
  EXPECT_EQ(DataManage::Instance().GetCurLevel(), 120);
  const std::optional<LevelData> saved = SavedRecord(kLevel);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->unLock);
}

TEST_F(OverNodeTest, FailShowsTheFailPictureSavesNothingAndHasNoNextButton) {
  OverNode* over = End(false, false);
  ASSERT_NE(over, nullptr);
  EXPECT_FALSE(over->isPass);
  EXPECT_EQ(SpriteOf(over->icon.get()), "sx");
  EXPECT_EQ(SpriteOf(over->anim->gameObject().GetComponent<engine::Image>()), "gameover");
  // Still the value of a new game.
  EXPECT_EQ(DataManage::Instance().GetCurLevel(), 1);
  // The data folder is new for each test, so a missing save file means that nothing was written.
  EXPECT_FALSE(std::filesystem::exists(UtilPath::setConfigPath()));
  EXPECT_TRUE(over->resetBtn->activeSelf());
  EXPECT_TRUE(over->homeBtn->activeSelf());
  EXPECT_FALSE(over->nextBtn->activeSelf());
}

TEST_F(OverNodeTest, CollectableEndingMarksTheCollectionOnPassAndFail) {
  for (bool pass : {true, false}) {
    SCOPED_TRACE(pass ? "pass" : "fail");
    // Locks every ending again, so that the second round does not start with the one the first
    // round collected.
    for (CollectData& c : DataManage::Instance().collectList) c.IsLock = true;
    OverNode* over = End(pass, true);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->collect->gameObject().activeSelf());
    // The picture comes from the ending that SetUp added for this level.
    EXPECT_EQ(SpriteOf(over->collect.get()), "collect_5");
    DataManage reloaded;
    reloaded.Init();
    bool collected = false;
    for (const CollectData& c : reloaded.collectList)
      if (c.Level == kLevel && !c.IsLock) collected = true;
    EXPECT_TRUE(collected);
  }
}

// All three rounds run in the same game, so each one also shows that level 93 can be opened and
// ended again from wherever the last button led.
TEST_F(OverNodeTest, ButtonsRestartGoHomeAndOpenTheNextLevel) {
  struct Case {
    const char* button;
    std::string expectedFrame;  // empty: the main frame
  };
  for (const Case& c : {Case{"nextBtn", "Level_94"}, Case{"resetBtn", "Level_93"}, Case{"homeBtn", ""}}) {
    SCOPED_TRACE(c.button);
    OverNode* over = End(true, false);
    ASSERT_NE(over, nullptr);
    // Kept only for comparison, since the tap may destroy the level it points to.
    LevelFrame* before = FrameManager::Instance()->CurrentFrame();
    Tap(over->gameObject().FindDeep(c.button));
    Frames(2);
    if (c.expectedFrame.empty()) {
      EXPECT_NE(FrameManager::Instance()->GetFrame<MainFrame>(), nullptr);
      // Going home leaves no level as the current frame.
      EXPECT_EQ(FrameManager::Instance()->CurrentFrame(), nullptr);
    } else {
      LevelFrame* now = FrameManager::Instance()->CurrentFrame();
      ASSERT_NE(now, nullptr);
      // A restart opens a level of the same name, so only the different pointer tells it from the
      // old one.
      EXPECT_NE(now, before);
      EXPECT_EQ(now->gameObject().name(), c.expectedFrame);
      EXPECT_EQ(NodeManager::GetNode<OverNode>(), nullptr);
    }
  }
}

// A next level without a template is a content fault: it is logged and the pop-up stays, with
// its home and restart buttons. The fixture levels end at 95.
TEST_F(OverNodeTest, NextToALevelWithoutATemplateIsLoggedAndThePopUpStays) {
  // Above 95, so that "next" tries to open level 96 instead of treating 95 as the end of the game.
  GameController::Instance()->maxLevel = 96;
  LevelFrame* level = OpenLevel(95);
  ASSERT_NE(level, nullptr);
  level->OverFrame(true, 0, false);
  Frames(100);
  OverNode* over = NodeManager::GetNode<OverNode>();
  ASSERT_NE(over, nullptr);
  // Starts after the level has ended, so the error it catches comes from the tap or the frames
  // after it.
  engine::LogCapture log;
  Tap(over->nextBtn.get());
  Frames(2);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "level 96 has no template"));
  // The same object as before the tap: the failed opening must not have replaced the running
  // level.
  EXPECT_EQ(FrameManager::Instance()->CurrentFrame(), level);
  ASSERT_EQ(NodeManager::GetNode<OverNode>(), over);
  EXPECT_TRUE(over->homeBtn->activeInHierarchy());
}

TEST_F(OverNodeTest, LastLevelAlwaysShowsItsOwnPicture) {
  ASSERT_NE(OpenLevel(kLevel), nullptr);
  auto* over = dynamic_cast<OverNode*>(NodeManager::OpenNode("OverNode", true, true));
  ASSERT_NE(over, nullptr);
  // Only the current level is changed; the open frame is still level 93. SetLevel is then given
  // the fail picture "sx" and must show the last level's picture instead.
  GameController::Instance()->SetCurLevel(OverNode::kLastLevel);
  over->SetLevel(false, "sx", false);
  EXPECT_EQ(SpriteOf(over->icon.get()), OverNode::kLastLevelPicture);
}

TEST_F(OverNodeTest, NextAfterTheLastLevelAsksTheEndAndItsConfirmGoesHome) {
  // Makes 93 the last level, so its next button has nothing to open and brings up the question.
  GameController::Instance()->maxLevel = kLevel;
  OverNode* over = End(true, false);
  ASSERT_NE(over, nullptr);
  Tap(over->nextBtn.get());
  GameObject* tip = TipManager::Instance()->gameObject().FindDeep("ChooseTip");
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->activeInHierarchy());
  // The level stays in place until the question is confirmed.
  EXPECT_EQ(FrameManager::Instance()->CurrentFrame()->gameObject().name(), "Level_93");
  Tap(tip->FindDeep("BtnSure"));
  Frames(2);
  EXPECT_NE(FrameManager::Instance()->GetFrame<MainFrame>(), nullptr);
  EXPECT_EQ(FrameManager::Instance()->CurrentFrame(), nullptr);
}

}  // namespace
