// Level 23 on its shipped template: the monster sits on the noodles until the hero's beam blasts
// it away, and what the beam does depends only on whether the monster is holding its fish. Once
// the fish is given, the bat has nowhere left to go: it stays in the bar and the level plays on.
// (The endings are played by tests/scripts/level_23_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_23.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_23Test : HeadlessGameTest {
  Level_23* level = nullptr;

  bool Play(const std::string& lines, std::string* printed = nullptr) {
    const bool held = PlayLines(lines, printed);
    level = dynamic_cast<Level_23*>(FrameManager::Instance()->CurrentFrame());
    return held && level;
  }
  static constexpr const char* kFish = "tap cyDJ\ntap trueBtn\nuse cyDJ xgsZone\nidle\n";
};

TEST_F(Level_23Test, TheHerosBeamDependsOnWhetherTheMonsterHoldsItsFish) {
  struct Case {
    const char* what;
    const char* before;
    bool blast, bounce;
  };
  for (const Case& c : {Case{"the mirror up", "", false, true}, Case{"the fish in its hands", kFish, true, false}}) {
    SCOPED_TRACE(c.what);
    GameController::Instance()->isInput = true;  // the case before left its animation holding the gate
    std::string printed;
    ASSERT_TRUE(Play(std::string("open Level_23\nidle\n") + c.before + "tap atmBtn\nwait 0.2\n", &printed)) << printed;
    EXPECT_FALSE(level->atmBtn->activeSelf()) << "the hero leaves his place as he fires";
    EXPECT_EQ(level->atm_gangbo->gameObject().activeSelf(), c.blast);
    EXPECT_EQ(level->atm_jingzi->gameObject().activeSelf(), c.bounce);
  }
}

TEST_F(Level_23Test, TheNoodlesAreUnderTheMonsterUntilTheBeamBlastsItAway) {
  std::string printed;
  ASSERT_TRUE(Play("open Level_23\nidle\n"));
  EXPECT_FALSE(Play("tap pmDJ\n", &printed)) << "the monster with its mirror sits on them";
  EXPECT_NE(printed.find("xgsZone"), std::string::npos) << printed;
  ASSERT_TRUE(Play(kFish));
  EXPECT_FALSE(Play("tap pmDJ\n", &printed)) << "so does the monster with its fish";
  EXPECT_NE(printed.find("xgs_cy"), std::string::npos) << printed;
  ASSERT_TRUE(Play("tap atmBtn\nidle\n"));
  EXPECT_FALSE(level->xgs_cy->activeSelf());
  EXPECT_FALSE(level->atm_gangbo->gameObject().activeSelf()) << "the blast leaves nothing over the counter";
  EXPECT_TRUE(Play("tap pmDJ\n", &printed)) << printed;
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_23Test, AfterTheFishTheBatStaysInTheBar) {
  ASSERT_TRUE(Play(std::string("open Level_23\nidle\n") + kFish + "tap bqgDJ\ntap trueBtn\n"));
  std::string printed;
  EXPECT_FALSE(Play("use bqgDJ\n", &printed)) << "the monster's zone went with the fish";
  EXPECT_TRUE(Play("expect item bqgDJ 1\n"));
  EXPECT_FALSE(level->atm_bqg->gameObject().activeSelf());
  EXPECT_TRUE(level->atmBtn->activeSelf()) << "the hero can still fire";
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
