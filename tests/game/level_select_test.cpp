// The level select through real taps on the shipped main frame.

#include <gtest/gtest.h>

#include "core/game_controller.hpp"
#include "data/data_manage.hpp"
#include "engine/platform/log.hpp"
#include "main_menu_test_env.hpp"
#include "menu/main_select_level_item.hpp"
#include "menu/main_select_panel.hpp"

namespace {

// panel is null until Open has run and belongs to the menu built last, so each Open fetches it
// again.
struct LevelSelectTest : ::testing::Test {
  MainMenuTestEnv env;
  MainSelectPanel* panel = nullptr;

  // Progress as saved, then the menu built again and the level select shown.
  void Open(int curLevel, std::initializer_list<int> passed = {}) {
    DataManage& data = DataManage::Instance();
    data.SetCurLevel(curLevel);
    for (int level : passed) {
      // Levels count from 1 and the list from 0, so level 3 is record 2. Marking a record passed
      // does not raise the current level, which is how a test gets a level that is passed yet
      // locked.
      LevelData& record = data.levelList[static_cast<std::size_t>(level - 1)];
      record.unLock = true;
      data.SetLevelData(record);
    }
    panel = env.Reopen()->selectPanel.get();
    ASSERT_NE(panel, nullptr);
    env.Tap("startBtn");
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
  }
  // Takes the level's number as the player sees it, 1 to 50, with no range check; Open must have
  // run first.
  MainSelectLevelItem* Item(int level) const {
    return panel->levelItemList[static_cast<std::size_t>(level - 1)].get();
  }
  // A selected item stands at 1.1 and the others at 1, so the scale tells which one is selected.
  float Scale(int level) const { return Item(level)->back->rect().localScale.x; }
  float StripX() const { return panel->grid->rect().localPosition().x; }
  std::string Icon() const { return panel->levelIcon->sprite->resourcePath(); }
  // Taps an arrow and lets the slide finish.
  void Slide(const char* arrow) {
    env.Tap(arrow);
    // Twenty frames are enough for a slide to end and the gate to open again.
    env.Frames(20);
  }
};

TEST_F(LevelSelectTest, FiftyItemsOnFourPagesWithOnlyTheUnlockedOnesOpen) {
  Open(1, {3});
  ASSERT_EQ(panel->levelItemList.size(), 50u);
  int covered = 0;
  for (int level = 1; level <= 50; ++level) {
    MainSelectLevelItem* item = Item(level);
    EXPECT_EQ(item->gameObject().name(), std::to_string(level));
    EXPECT_EQ(item->levelText->text, std::to_string(level));
    EXPECT_EQ(item->pass->activeSelf(), level == 3) << "level " << level;
    if (item->cannot->activeSelf()) ++covered;
    // Sixteen items to a page, counted from 0: level 16 gives 15 / 16 = 0, level 17 gives 16 / 16
    // = 1 and level 48 gives 47 / 16 = 2. Levels 49 and 50 are left for page 3.
    const std::size_t page = level <= 48 ? static_cast<std::size_t>(level - 1) / 16 : 3;
    EXPECT_EQ(item->gameObject().parent(), panel->groupList[page].get()) << "level " << level;
  }
  // Only level 1 is open. The passed level 3 shows its pass mark and stays covered all the same.
  EXPECT_EQ(covered, 49);

  env.Tap("3");  // passed, yet locked while the highest unlocked level is 1
  EXPECT_EQ(panel->CurLevelItem(), nullptr);
  env.Tap("1");
  EXPECT_EQ(panel->CurLevelItem(), Item(1));
  EXPECT_EQ(Icon(), "Sprites/Level/mirka17_td1");
}

// The first tap on an item selects it and only a second tap on the same item opens it, so going
// from 3 to 5 must shrink 3 again and open nothing.
TEST_F(LevelSelectTest, SelectionMovesAndASecondTapOpensTheLevel) {
  Open(5);
  env.Tap("3");
  env.Tap("5");
  EXPECT_FLOAT_EQ(Scale(3), 1.0f);
  EXPECT_FLOAT_EQ(Scale(5), 1.1f);
  EXPECT_EQ(Icon(), "Sprites/Level/mirka17_td5");
  EXPECT_EQ(panel->levelIcon->gameObject().rect().sizeDelta, (engine::Vec2{400, 250})) << "sized to the picture";

  env.Tap("5");
  LevelFrame* level = FrameManager::Instance()->CurrentFrame();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->gameObject().name(), "Level_5");
  EXPECT_EQ(env.Frame(), nullptr) << "the menu is left";
}

// Content faults the content check names; the player still gets a working level select.
TEST(LevelSelectMissingContent, APlaceholderPictureAndNoLevelOpenedWithoutItsTemplate) {
  // The listed files, level 7's picture and its template, are the ones this run does without. The
  // fixture builds its env with no arguments, so this test makes its own.
  MainMenuTestEnv env(engine::SystemLanguage::English,
                      {"Sprites/Level/mirka17_td7.svg", "Prefabs/Frames/Levels/Level_7.json"});
  // Level 7 is unlocked, so the template and not the lock is what keeps it from opening.
  DataManage::Instance().SetCurLevel(7);
  MainSelectPanel* panel = env.Reopen()->selectPanel.get();
  ASSERT_NE(panel, nullptr);
  env.Tap("startBtn");
  env.Tap("7");
  EXPECT_EQ(panel->levelIcon->sprite->resourcePath(), "Sprites/Level/level_soon");
  // Capturing starts after the selecting tap, so the error found below comes from the try at
  // opening.
  engine::LogCapture log;
  env.Tap("7");
  env.Frames(2);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "level 7 has no template"));
  EXPECT_EQ(FrameManager::Instance()->CurrentFrame(), nullptr);
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
}

TEST_F(LevelSelectTest, BackClearsTheSelection) {
  Open(2);
  env.Tap("2");
  env.Tap("backBtn");
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // The same menu is shown again without a Reopen, so the empty selection is not just the state of
  // a newly built panel.
  env.Tap("startBtn");
  EXPECT_EQ(panel->CurLevelItem(), nullptr);
  EXPECT_FLOAT_EQ(Scale(2), 1.0f);
  EXPECT_EQ(Icon(), "Sprites/Com/touming");
}

TEST_F(LevelSelectTest, ArrowsSlideOnePageToExactPositionsWithTheGateClosed) {
  Open(1);
  engine::GameObject* left = env.Find("leftBtn");
  engine::GameObject* right = env.Find("rightBtn");
  EXPECT_FALSE(left->activeSelf());
  EXPECT_TRUE(right->activeSelf());

  struct Step {
    float x;
    const char* page;
    bool left, right;
  };
  // A page is 640 wide, so page n stands at -640 * (n - 1): page 4 at -1920. The right arrow goes
  // away there, as the left one does on page 1.
  const Step steps[] = {{-640, "2", true, true}, {-1280, "3", true, true}, {-1920, "4", true, false}};
  for (const Step& s : steps) {
    env.Tap("rightBtn");
    EXPECT_FALSE(GameController::Instance()->isInput) << "taps wait for the slide";
    env.Frames(20);
    // Compared exactly, not nearly: a slide that stopped a fraction short would add up over the
    // pages.
    EXPECT_EQ(StripX(), s.x);
    EXPECT_EQ(panel->pageText->text, s.page);
    EXPECT_EQ(left->activeSelf(), s.left) << s.page;
    EXPECT_EQ(right->activeSelf(), s.right) << s.page;
    EXPECT_TRUE(GameController::Instance()->isInput);
  }
  EXPECT_TRUE(env.Find("back4")->activeSelf());
  EXPECT_FALSE(env.Find("back3")->activeSelf());

  Slide("leftBtn");
  EXPECT_EQ(StripX(), -1280);
  EXPECT_EQ(panel->pageText->text, "3");
}

// Pages count from 0 here, though the text shows them from 1. A strip 0.1 or 0.05 off its place
// still counts as on the page, while -300, between two pages, gives -1.
TEST_F(LevelSelectTest, CurrentPageAllowsForAStripJustShortOfItsPlace) {
  Open(1);
  const std::pair<float, int> cases[] = {{0, 0}, {-639.9f, 1}, {-640, 1}, {-1280.05f, 2}, {-1920, 3}, {-300, -1}};
  for (const auto& [x, page] : cases) {
    panel->grid->rect().SetLocalPosition({x, 0, 0});
    EXPECT_EQ(panel->CurrentPage(), page) << x;
  }
  // The slide aims at the next page's own place: moving by a page's width from -639.9 would end at
  // -1279.9 instead of -1280.
  panel->grid->rect().SetLocalPosition({-639.9f, 0, 0});
  Slide("rightBtn");
  EXPECT_EQ(StripX(), -1280);
}

TEST_F(LevelSelectTest, APageSlideDuringASlideIsHeldByTheGate) {
  Open(1);
  env.Tap("rightBtn");
  env.Tap("rightBtn");  // lands while the first slide runs
  env.Frames(20);
  // One page only: the second tap neither adds a page nor is kept for when the first slide ends.
  EXPECT_EQ(StripX(), -640);
}

}  // namespace
