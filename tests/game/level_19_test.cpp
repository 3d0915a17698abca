// Level 19 on its shipped template: the rules a played ending does not show. The monkey's tail
// takes the king out of play; the crown dropped on the sword puts the stone out of play; the pot
// takes the noodles only once the crowned boy has lit the hearth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_19.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_19Test : HeadlessGameTest {
  Level_19* Open() {
    // The cast gives null if the opened frame is not a Level_19, so each test asserts the result
    // before using it.
    auto* level = dynamic_cast<Level_19*>(FrameManager::Instance()->OpenFrame("Level_19", true));
    eng->Frame();
    return level;
  }
  // A null reference counts as inactive, so an EXPECT_FALSE on it also passes when the object does
  // not exist.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
};

TEST_F(Level_19Test, TheTailTakesTheKingOutOfPlayAndTheMonkeyHandsOverTheCrown) {
  Level_19* level = Open();
  ASSERT_NE(level, nullptr);
  Click(level->weiBaBtn.get());
  EXPECT_FALSE(Active(level->weiBaBtn));
  EXPECT_FALSE(Active(level->guowangBtn));
  EXPECT_TRUE(Active(level->houzi));
  // The monkey is already shown right after the click; the input gate is read one frame later.
  eng->Frame();
  EXPECT_FALSE(GameController::Instance()->isInput) << "the monkey's clip holds the taps";
  Seconds(3);
  EXPECT_TRUE(GameController::Instance()->isInput);
  EXPECT_NE(MenuFrame::Instance()->FindGoods(Level_19::kCrownGoods), nullptr);
  EXPECT_FALSE(Active(level->pangzi)) << "nothing wakes the king";
  EXPECT_FALSE(level->IsOver());
}

// Each case opens its own level, so one item's effects cannot leak into the next. Every item is
// used on the stone, even the noodles, which start the cooking all the same: here the item's name
// picks the outcome, not the target.
TEST_F(Level_19Test, ItemUsesFollowTheTable) {
  struct Case {
    const char* what;
    std::vector<std::string> uses;
    bool stone, drawing, cooking;
  };
  const std::vector<Case> cases = {
      {"the crown on the sword", {Level_19::kCrownGoods}, false, true, false},
      {"the noodles", {"pmBtn"}, true, false, true},
      {"an item of another level changes nothing", {"pmDJ"}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_19* level = Open();
    ASSERT_NE(level, nullptr);
    for (const std::string& item : c.uses) level->UseGoods(item, level->shizhongjianBtn.get());
    EXPECT_EQ(Active(level->shizhongjianBtn), c.stone);
    EXPECT_EQ(Active(level->youguan), c.drawing);
    EXPECT_EQ(Active(level->cooking), c.cooking);
    // Stays hidden in all three cases, as none of them touches the stone without the crown.
    EXPECT_FALSE(Active(level->wuguan));
  }
}

TEST_F(Level_19Test, ThePotZoneOpensWhenTheHearthIsLit) {
  Level_19* level = Open();
  ASSERT_NE(level, nullptr);
  engine::GameObject* pot = level->gameObject().FindDeep("guoZone");
  ASSERT_NE(pot, nullptr);
  EXPECT_FALSE(pot->activeSelf()) << "no fire yet: the noodles have nowhere to go";
  // Calls the level directly, so the crown need not be won from the monkey and put in the bar
  // first.
  level->UseGoods(Level_19::kCrownGoods, level->shizhongjianBtn.get());
  Seconds(1);
  EXPECT_FALSE(pot->activeSelf());
  // Brings the wait to 1 + 2.5 = 3.5 seconds after the drop. The pot must open after the first
  // second and by this point, so a change to the clip's timing has to stay within that window.
  Seconds(2.5);
  EXPECT_TRUE(pot->activeSelf());
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
