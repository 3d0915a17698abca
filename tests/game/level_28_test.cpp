// Level 28 on its shipped template, played through the real input path: each item use shows its
// in-between picture for a second before the fading picture takes over; a tap on the boy while
// the swap is on its way fails the level, and the swap's end after it passes nothing; and a
// restart while a step waits leaves the new level untouched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_28.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_28Test : HeadlessGameTest {
  static Level_28* Level() { return dynamic_cast<Level_28*>(FrameManager::Instance()->CurrentFrame()); }
  static bool Active(const engine::Ref<engine::GameObject>& x) { return x && x->activeSelf(); }
  static bool Active(const engine::Ref<CommonAnimation>& t) { return t && t->gameObject().activeSelf(); }
};

TEST_F(Level_28Test, EachUseShowsItsInBetweenPictureForASecondBeforeTheFade) {
  struct Case {
    const char* item;
    const char* zone;
    engine::Ref<engine::GameObject> Level_28::*between;
    engine::Ref<CommonAnimation> Level_28::*picture;
  };
  const std::vector<Case> cases = {
      {"mfbDJ", "xps_putong", &Level_28::xps_mfb, &Level_28::cg},
      {"mfbDJ", "xp_putong", &Level_28::xp_mfb, &Level_28::sb_mfb},
      {"ywDJ", "xps_putong", &Level_28::xp_yw, &Level_28::sb_yw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.zone);
    std::string printed;
    ASSERT_TRUE(PlayLines(std::string("open Level_28\nidle\ntap ") + c.item + "\ntap trueBtn\nuse " + c.item + " " +
                              c.zone + "\n",
                          &printed))
        << printed;
    Level_28* level = Level();
    ASSERT_NE(level, nullptr);
    Seconds(0.9);
    EXPECT_TRUE(Active(level->*c.between));
    EXPECT_FALSE(Active(level->*c.picture));
    Seconds(0.2);
    EXPECT_FALSE(Active(level->*c.between));
    EXPECT_TRUE(Active(level->*c.picture));
    EXPECT_FALSE(level->IsOver()) << "the picture is still fading in";
  }
}

TEST_F(Level_28Test, ATapOnTheBoyDuringTheSwapFailsOnceThoughTheSwapStillEnds) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_28\nidle\ntap mfbDJ\ntap trueBtn\nuse mfbDJ xps_putong\ntap xp_putong\n", &printed))
      << printed;
  Level_28* level = Level();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(GameController::Instance()->isInput);
  // The bump fades in and fails; the swap's step and fade run on behind it to their end.
  for (int frame = 0; frame < 240 && !Active(level->pmDJ); ++frame) eng->Frame();
  ASSERT_TRUE(Active(level->pmDJ)) << "the swap still ran to its end";
  EXPECT_TRUE(level->IsOver());
  EXPECT_TRUE(PlayLines("expect over fail\n", &printed)) << printed;
  EXPECT_FALSE(PlayLines("tap pmDJ\n", &printed)) << "the level is over: the noodles cannot be taken";
}

TEST_F(Level_28Test, ARestartWhileAStepWaitsLeavesTheNewLevelAlone) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_28\nidle\ntap ywDJ\ntap trueBtn\nuse ywDJ xps_putong\nopen Level_28\n", &printed))
      << printed;
  Seconds(2.5);
  Level_28* level = Level();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(Active(level->xp_putong));
  EXPECT_TRUE(Active(level->xps_putong));
  EXPECT_FALSE(Active(level->sb_yw));
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
