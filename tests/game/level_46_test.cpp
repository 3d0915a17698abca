// Level 46 on its shipped template, played through the real input path: a piece of firewood
// catches only in its turn; out of turn it is shown in the firebox and the fire smokes the boy out.
// (The endings are played by tests/scripts/level_46_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_46.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_46Test : HeadlessGameTest {
  static std::string Feed(const std::string& piece) {
    return "tap " + piece + "\ntap trueBtn\nuse " + piece + " sw46_lu\nidle\n";
  }
};

TEST_F(Level_46Test, APieceCatchesOnlyInItsTurn) {
  struct Case {
    const char* what;
    std::vector<const char*> pieces;
    bool smokes;
    const char* shown;  // the object in the firebox afterwards
  };
  const std::vector<Case> cases = {
      {"the twigs first", {"d_sz"}, true, "sw_sz"},
      {"the match first", {"d_sj"}, true, "sw_sj"},
      {"the log after the paper", {"d_yq", "d_sd"}, true, "sw_sd"},
      {"the paper, then the twigs", {"d_yq", "d_sz"}, false, "yf2"},
      {"the paper, twigs and log", {"d_yq", "d_sz", "d_sd"}, false, "yf3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameController::Instance()->isInput = true;  // as the restart button leaves it after a fail
    std::string lines = "open Level_46\nidle\n";
    for (const char* piece : c.pieces) lines += Feed(piece);
    std::string printed;
    ASSERT_TRUE(PlayLines(lines, &printed)) << printed;
    auto* level = dynamic_cast<Level_46*>(FrameManager::Instance()->CurrentFrame());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->IsOver(), c.smokes);
    EXPECT_EQ(level->sw_bq->activeSelf(), c.smokes);
    EXPECT_TRUE(level->gameObject().FindDeep(c.shown)->activeSelf());
    EXPECT_TRUE(level->sw_mei->activeSelf()) << "the coal burns only once the match is in";
    if (!c.smokes) {
      EXPECT_FALSE(level->sw_tx->activeSelf()) << "a piece that caught is part of the fire now";
    }
  }
}

}  // namespace
