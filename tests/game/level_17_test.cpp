// Level 17 on its shipped template, played through the real input path: what Dad is given first
// decides what the kitchen offers afterwards, since the sheep and the bulb both take his place.
// The bulb path has one way on, the hatch; the bulbs still in the bar have nowhere to go, not
// even through the slot that was armed over Dad when he was hidden.
// (The endings themselves are played by tests/scripts/level_17_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levels/level_17.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_17Test : HeadlessGameTest {
  // Plays the lines; answers whether every one held, with what the runner printed.
  static bool Active(const engine::Ref<engine::GameObject>& x) { return x && x->activeSelf(); }
  static int Count(const char* item) {
    MenuGoodsItem* slot = MenuFrame::Instance()->FindGoods(item);
    return slot && slot->Data() ? slot->Data()->Num : 0;
  }
};

TEST_F(Level_17Test, WhatDadIsGivenFirstDecidesWhatTheKitchenOffers) {
  struct Case {
    const char* what;
    const char* lines;  // after the level has opened
    bool potOpen, hatchShown, dadTakesMore;
  };
  const std::vector<Case> cases = {
      {"nothing yet: Dad blocks the pot, no hatch", "", false, false, true},
      {"the sheep: Dad sleeps aside, the pot is free",
       "tap yangBtn\ntap trueBtn\nuse yangBtn sxyZone\nidle\n", true, false, false},
      {"a bulb: the lamp is lit, the hatch shows, the pot stays blocked",
       "tap dengBtn\ntap trueBtn\ntap dengBtn\ntap trueBtn\nuse d17_dp sxyZone\nidle\n", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    ASSERT_TRUE(PlayLines(std::string("open Level_17\nidle\n") + c.lines, &printed)) << printed;
    auto* level = dynamic_cast<Level_17*>(FrameManager::Instance()->CurrentFrame());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Active(level->gameObject().FindDeep("guoZone")), c.potOpen);
    EXPECT_EQ(Active(level->anGeBtn), c.hatchShown);
    EXPECT_EQ(Active(level->sxyZone), c.dadTakesMore);
    EXPECT_FALSE(level->IsOver()) << "only the hatch and the pot end the level";
  }
}

TEST_F(Level_17Test, BulbsLeftInTheBarHaveNowhereToGoOnceDadHasOne) {
  ASSERT_TRUE(PlayLines("open Level_17\nidle\n"
                   "tap dengBtn\ntap trueBtn\ntap dengBtn\ntap trueBtn\ntap dengBtn\ntap trueBtn\n"
                   "use d17_dp sxyZone\nidle\n"));
  EXPECT_EQ(Count(Level_17::kBulbGoods), 2);
  std::string printed;
  EXPECT_FALSE(PlayLines("use d17_dp\n", &printed)) << "Dad's zone went with the first bulb";
  EXPECT_NE(printed.find("found none"), std::string::npos) << printed;
  // Dropped on the hatch, the next bulb is refused: the zone hidden under the first drop no
  // longer arms the slot.
  EXPECT_FALSE(PlayLines("use d17_dp anGeBtn\n", &printed));
  EXPECT_NE(printed.find("not armed"), std::string::npos) << printed;
  EXPECT_EQ(Count(Level_17::kBulbGoods), 2) << "a refused drag leaves the bulbs in the bar";
  auto* level = dynamic_cast<Level_17*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->anGeAnim->gameObject().activeSelf()) << "a drop on the hatch is no tap on it";
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
