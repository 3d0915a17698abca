// Level 4's item rules on its shipped template: which zone the ice block lands on decides whether
// it thaws on the sill or sits on the grill, and the grill fails the level only once it holds
// both the ice and the fire, in either order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "headless_game_test.hpp"
#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "levels/level_4.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_4Test : OpenLevelTest<Level_4> {
  engine::GameObject* Zone(const std::string& name) { return level->gameObject().Find(name); }
};

struct Case {
  const char* what;
  std::vector<std::pair<const char*, const char*>> uses;  // item, zone
  bool iceOnGrill, fire, thawing, failing;
};

TEST_F(Level_4Test, IceAndFireFollowTheZoneTable) {
  const std::vector<Case> cases = {
      {"ice on the sill thaws", {{"bkDJ_bx", "chuangtaiZone"}}, false, false, true, false},
      {"ice on the cold grill just sits", {{"bkDJ_bx", "kaojiaZone"}}, true, false, false, false},
      {"ice on another zone does nothing", {{"bkDJ_bx", "sw4_guo"}}, false, false, false, false},
      {"fire alone", {{"hcDJ", "kaojiaZone"}}, false, true, false, false},
      // The mishap takes over the grill: its first frame hides the still ice and fire.
      {"ice, then fire", {{"bkDJ_bx", "kaojiaZone"}, {"hcDJ", "kaojiaZone"}}, false, false, false, true},
      {"fire, then ice", {{"hcDJ", "kaojiaZone"}, {"bkDJ_bx", "kaojiaZone"}}, false, false, false, true},
      {"fire, ice on the sill", {{"hcDJ", "kaojiaZone"}, {"bkDJ_bx", "chuangtaiZone"}}, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    level = dynamic_cast<Level_4*>(FrameManager::Instance()->OpenFrame("Level_4", true));
    ASSERT_NE(level, nullptr);
    eng->Frame();
    for (const auto& [item, zone] : c.uses) level->UseGoods(item, Zone(zone));
    EXPECT_EQ(level->bkDJ_kj->activeSelf(), c.iceOnGrill);
    EXPECT_EQ(level->kj_hy->activeSelf(), c.fire);
    EXPECT_EQ(level->bk_ctAnim->gameObject().activeSelf(), c.thawing);
    EXPECT_EQ(level->bk_kjAnim->gameObject().activeSelf(), c.failing);
  }
}

TEST_F(Level_4Test, ThawingIceMovesOntoTheZoneItLandedOn) {
  engine::GameObject* sill = Zone("chuangtaiZone");
  ASSERT_NE(sill, nullptr);
  sill->rect().SetLocalPosition({-100, 50, 0});
  level->UseGoods("bkDJ_bx", sill);
  const engine::Vec3 at = level->bk_ctAnim->gameObject().rect().localPosition();
  EXPECT_FLOAT_EQ(at.x, -100);
  EXPECT_FLOAT_EQ(at.y, 50);
}

}  // namespace
