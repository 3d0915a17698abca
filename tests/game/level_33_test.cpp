// Level 33 on its shipped template: what the ladder's climb ends in is fixed when the ladder goes
// up, not when it is up, and the disc flashes at the bird only while the curtain is open.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_33.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_33Test : HeadlessGameTest {
  Level_33* Open() {
    auto* level = dynamic_cast<Level_33*>(FrameManager::Instance()->OpenFrame("Level_33", true));
    eng->Frame();  // the curtain hooks its toggle before this first frame
    return level;
  }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static void Use(Level_33* level, const char* item, const char* zone) {
    level->UseGoods(item, level->gameObject().FindDeep(zone));
  }
};

TEST_F(Level_33Test, TheClimbEndsAsTheSceneWasWhenTheLadderWentUp) {
  enum class Then { birdPecks, birdReturns, eggsTaken };
  struct Case {
    const char* what;
    std::function<void(Level_33*)> before;  // the scene as the ladder goes up
    const char* zone;
    std::function<void(Level_33*)> during;  // changed while it climbs
    Then then;
  };
  // The noodles are down and the bird is gone: the ladder is back and the nest shows.
  auto noodlesDown = [this](Level_33* l) {
    l->niaoAnim->Hide();
    Use(l, "d_tz", "d_pm");
    Seconds(1.3);
  };
  const std::vector<Case> cases = {
      {"the bird there at the start still pecks after it has gone", [](Level_33*) {}, "d_pm",
       [](Level_33* l) { l->niaoAnim->Hide(); }, Then::birdPecks},
      {"daylight at the start still brings the bird back after the curtain is shut",
       [noodlesDown](Level_33* l) {
         l->sw_cl->isTrue = true;
         noodlesDown(l);
       },
       "d_acd", [](Level_33* l) { l->sw_cl->isTrue = false; }, Then::birdReturns},
      {"the dark at the start still gives the eggs after the curtain is opened", noodlesDown, "d_acd",
       [](Level_33* l) { l->sw_cl->isTrue = true; }, Then::eggsTaken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_33* level = Open();
    ASSERT_NE(level, nullptr);
    c.before(level);
    Use(level, "d_tz", c.zone);
    Seconds(0.3);
    c.during(level);
    Seconds(1.1);  // the ladder is up
    EXPECT_EQ(Active(level->niaoAnim), c.then == Then::birdPecks);
    EXPECT_EQ(Active(level->acdAnim), c.then == Then::birdReturns);
    EXPECT_EQ(MenuFrame::Instance()->FindGoods("d_acd") != nullptr, c.then == Then::eggsTaken);
  }
}

TEST_F(Level_33Test, TheDiscFlashesOnlyWhileTheSunShinesIn) {
  Level_33* level = Open();
  ASSERT_NE(level, nullptr);
  level->sw_cl->SetValue(true);
  Seconds(1);
  EXPECT_TRUE(Active(level->gsAnim));
  level->sw_cl->SetValue(false);
  EXPECT_FALSE(Active(level->gsAnim)) << "the curtain shut puts the sunlight away";

  Use(level, "d_cd", "sw33_cd");
  EXPECT_TRUE(Active(level->hdjAnim)) << "the disc hangs there, still";
  Seconds(2);
  EXPECT_FALSE(Active(level->gshdjAnim)) << "no sun, no flash";
  EXPECT_TRUE(Active(level->niaoAnim));

  level->sw_cl->SetValue(true);
  Seconds(3);
  EXPECT_FALSE(Active(level->niaoAnim)) << "opened again, the flash scares the bird off";
  EXPECT_FALSE(level->IsOver());
  EXPECT_TRUE(GameController::Instance()->isInput);
}

}  // namespace
