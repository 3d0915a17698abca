// Level 13's rules on its shipped template: a tap on the noodles takes them only once the mirror
// is shaded, the cloud's taps bring out one sun half a second later, and mother's walk hides
// both of her still pictures.

#include <gtest/gtest.h>

#include <vector>

#include "headless_game_test.hpp"
#include "engine/engine.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_13.hpp"
#include "screens/frame_manager.hpp"
#include "timing/set_timeout.hpp"

namespace {

struct Level_13Test : OpenLevelTest<Level_13> {
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a->gameObject().activeSelf(); }
};

TEST_F(Level_13Test, NoodleTapFollowsTheShade) {
  struct Case {
    const char* what;
    bool flashing, shaded;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"mirror still flashing", true, false, false},
      {"mirror shaded by the branch", false, true, true},
      {"neither (noodles shown by hand)", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    level->zhaoshe_ez->gameObject().SetActive(c.flashing);
    level->zhaoshe_shuzi->gameObject().SetActive(c.shaded);
    level->pmDJ->SetActive(true);
    level->ClickPmDJ();
    EXPECT_EQ(MenuFrame::Instance()->FindGoods("pmDJ") != nullptr, c.taken);
    EXPECT_EQ(level->mama2->activeSelf(), !c.taken);
    EXPECT_EQ(level->jingzi->activeSelf(), !c.taken);
    EXPECT_EQ(Active(level->kaojin_ez), !c.taken);
    EXPECT_FALSE(Active(level->zhaoshe_ez)) << "the beam goes either way";
  }
}

TEST_F(Level_13Test, CloudTapsBringOutOneSunHalfASecondLater) {
  level->ClickWuYun();
  Seconds(0.2);
  level->ClickWuYun();
  level->ClickWuYun();
  EXPECT_EQ(SetTimeout::mCallbackList.size(), 1u) << "taps while the sun is due add no second timeout";
  EXPECT_FALSE(level->taiyang->activeSelf());
  Seconds(0.4);
  EXPECT_TRUE(level->taiyang->activeSelf());
}

// Restarting while the sun is due must not reach into the destroyed level or the new one.
TEST_F(Level_13Test, ARestartWhileTheSunIsDueLeavesTheNewLevelCloudy) {
  level->ClickWuYun();
  Open();
  Seconds(1);
  EXPECT_FALSE(level->taiyang->activeSelf());
}

TEST_F(Level_13Test, MothersWalkHidesBothOfHerPictures) {
  level->mama2->SetActive(true);
  level->kaojin_ez->Event1();
  EXPECT_FALSE(level->mama1->activeSelf());
  EXPECT_FALSE(level->mama2->activeSelf());
}

}  // namespace
