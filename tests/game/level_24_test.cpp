// Level 24 on its shipped template: the dropped packet appears only at the moment of the kiss,
// the window opens once, and whatever Dad does first holds the scene until its ending: a tap on
// the window while he is being cross, or painted, does nothing. (The endings are played by
// tests/scripts/level_24_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_24.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_24Test : HeadlessGameTest {
  Level_24* level = nullptr;

  bool Play(const std::string& lines, std::string* printed = nullptr) {
    const bool held = PlayLines(lines, printed);
    level = dynamic_cast<Level_24*>(FrameManager::Instance()->CurrentFrame());
    return held && level;
  }
};

TEST_F(Level_24Test, ThePacketDropsAtTheKissAndTheWindowOpensOnce) {
  ASSERT_TRUE(Play("open Level_24\nidle\ntap chBtn\nwait 0.2\n"));
  EXPECT_FALSE(level->baZone->activeSelf()) << "Dad leaves his post at the tap";
  EXPECT_FALSE(level->pmDJ->activeSelf()) << "still in his hand";
  ASSERT_TRUE(Play("wait 1.9\n"));
  EXPECT_TRUE(level->pmDJ->activeSelf()) << "dropped at the kiss";
  ASSERT_TRUE(Play("idle\n"));
  EXPECT_TRUE(level->mn_feiwen->gameObject().activeSelf()) << "the lovestruck Dad stays in the scene";
  std::string printed;
  EXPECT_FALSE(Play("tap chBtn\n", &printed)) << "the window stays open: " << printed;
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_24Test, TheWindowDoesNothingWhileDadIsAlreadyUpset) {
  struct Case {
    const char* what;
    const char* first;
    engine::Ref<MyAnimEvent> Level_24::*ending;
  };
  const std::vector<Case> cases = {
      {"a tap on Dad", "tap baZone\n", &Level_24::ba_shengqi},
      {"the brush on Dad", "tap hbDJ\ntap trueBtn\nuse hbDJ baZone\n", &Level_24::ba_mojing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameController::Instance()->isInput = true;  // the case before ended with the gate closed
    ASSERT_TRUE(Play(std::string("open Level_24\nidle\n") + c.first + "wait 0.3\ntap chBtn\nwait 0.3\n"));
    EXPECT_TRUE((level->*c.ending)->gameObject().activeSelf());
    EXPECT_FALSE(level->mn_feiwen->gameObject().activeSelf());
    EXPECT_FALSE(level->pmDJ->activeSelf());
    EXPECT_TRUE(Play("expect over fail\n"));
  }
}

}  // namespace
