// Level 34 on its shipped template: Mum dozes off five seconds after the level opens, an early
// grab for the clipper calls that off, a restart waits the five seconds afresh and closing the
// level cancels only its own wait; the clipper's drops follow its table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_34.hpp"
#include "screens/frame_manager.hpp"
#include "timing/set_timeout.hpp"

namespace {

struct Level_34Test : HeadlessGameTest {
  Level_34* Open() {
    auto* level = dynamic_cast<Level_34*>(FrameManager::Instance()->OpenFrame("Level_34", true));
    eng->Frame();
    return level;
  }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
};

TEST_F(Level_34Test, MumDozesFiveSecondsAfterEachOpening) {
  Level_34* level = Open();
  ASSERT_NE(level, nullptr);
  Seconds(3);
  auto foreign = std::make_shared<int>(0);
  SetTimeout::add(1, CallBack::Function([foreign] { ++*foreign; }), true);
  level = Open();  // a restart: the old level's Close runs
  ASSERT_NE(level, nullptr);
  Seconds(3);
  EXPECT_FALSE(level->sw_ma->activeSelf()) << "the first opening's wait went with it";
  EXPECT_TRUE(Active(level->maAnim));
  EXPECT_EQ(*foreign, 1) << "Close cancels only the level's own wait";
  Seconds(2.1);
  EXPECT_TRUE(level->sw_ma->activeSelf());
  EXPECT_FALSE(Active(level->maAnim));

  level = Open();
  Click(level->sw_lf.get());
  EXPECT_TRUE(Active(level->maAnim)) << "caught reaching for the clipper";
  Seconds(6);
  EXPECT_FALSE(level->sw_ma->activeSelf()) << "the grab called the dozing off";
  EXPECT_TRUE(level->IsOver());
}

TEST_F(Level_34Test, TheClipperFollowsItsZones) {
  struct Case {
    const char* zone;
    bool back;      // the clipper returns to the bar
    bool zoneGone;  // the zone object is hidden
    bool fails;     // the sister's pigtail: her crying ends the level
  };
  const std::vector<Case> cases = {
      {"sw34_hm1", true, true, false},
      {"sw34_lfs_tf", true, true, false},
      {"sw34_ma_tf", true, true, false},
      {"sw34_xx", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Level_34* level = Open();
    ASSERT_NE(level, nullptr);
    level->TimeAnimPlay();  // Mum dozes off
    Click(level->sw_lf.get());
    ASSERT_NE(MenuFrame::Instance()->FindGoods(Level_34::kClipperGoods), nullptr);
    engine::GameObject* zone = level->gameObject().FindDeep(c.zone);
    ASSERT_NE(zone, nullptr);
    level->UseGoods(Level_34::kClipperGoods, zone);
    // The bar uses up the dropped unit after UseGoods; a put-back lands in a slot of its own.
    MenuFrame::Instance()->RemoveGoods(Level_34::kClipperGoods);
    EXPECT_EQ(MenuFrame::Instance()->FindGoods(Level_34::kClipperGoods) != nullptr, c.back);
    EXPECT_EQ(!zone->activeInHierarchy(), c.zoneGone);
    if (std::string(c.zone) == "sw34_hm1") {
      EXPECT_FALSE(Active(level->hmAnim)) << "the long coat is gone";
      EXPECT_TRUE(Active(level->lfAnim)) << "the trimmed cat plays";
    }
    EXPECT_EQ(Active(level->xxAnim), c.fails);
  }
}

}  // namespace
