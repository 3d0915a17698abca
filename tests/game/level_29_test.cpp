// Level 29 on its shipped template: the rules a played ending does not show. The scales balance
// only with the heart and the feather on the two pans, in either order and on either side; each
// pan takes one thing; the water keeps the gate closed until it has been poured.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_29.hpp"
#include "screens/frame_manager.hpp"

namespace {

// Drops items on the scales and the basin by calling UseGoods directly, then checks the object
// names, the parents, the flags on tianping and the input gate as time is stepped. A used pan or
// basin is recognised by its changed name, so tests and cases start from Open to get the original
// names back.
struct Level_29Test : HeadlessGameTest {
  Level_29* Open() {
    auto* level = dynamic_cast<Level_29*>(FrameManager::Instance()->OpenFrame("Level_29", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Input() { return GameController::Instance()->isInput; }
};

TEST_F(Level_29Test, TheHeartAndTheFeatherOnOppositePansBalanceTheScales) {
  struct Step {
    const char* item;
    bool onLeft;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool balanced;
  };
  // The second and third cases end with the same placement reached in opposite orders; the last
  // two show that one filled pan is not enough.
  const std::vector<Case> cases{
      {"heart left, feather right", {{"xzDJ", true}, {"ymDJ", false}}, true},
      {"feather left, heart right", {{"ymDJ", true}, {"xzDJ", false}}, true},
      {"heart right, feather left", {{"xzDJ", false}, {"ymDJ", true}}, true},
      {"the heart alone", {{"xzDJ", true}}, false},
      {"the feather alone", {{"ymDJ", false}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_29* level = Open();
    ASSERT_NE(level, nullptr);
    for (const Step& s : c.steps) {
      engine::GameObject* pan = (s.onLeft ? level->left : level->right).get();
      // Copied before the drop because UseGoods renames the pan: "left" becomes "left1".
      const std::string panName = pan->name();
      level->UseGoods(s.item, pan);
      const auto& placed = std::string(s.item) == "xzDJ" ? level->xinzang : level->yumao;
      EXPECT_TRUE(Active(placed));
      EXPECT_EQ(placed->parent(), pan) << "it lies on the pan and tilts with it";
      EXPECT_FLOAT_EQ(placed->rect().localPosition().y, -110);
      EXPECT_EQ(pan->name(), panName + "1") << "the pan takes nothing more";
      // The flag follows the pan, not the item: the feather on the left sets "left" just as the
      // heart does.
      EXPECT_TRUE(level->tianping->GetBool(s.onLeft ? "left" : "right"));
      Seconds(0.5);
    }
    // Read half a second after the last drop, whereas the noodles are checked two seconds later
    // still.
    EXPECT_EQ(level->tianping->GetBool("end"), c.balanced);
    Seconds(2);
    EXPECT_EQ(Active(level->pmDJ), c.balanced) << "the balanced scales give the noodles";
    EXPECT_TRUE(Input());
  }
}

TEST_F(Level_29Test, AThingDroppedOffThePansStaysUnderItsOwnParent) {
  Level_29* level = Open();
  ASSERT_NE(level, nullptr);
  // Taken before the drop, since a drop on a pan would change the parent.
  engine::GameObject* parent = level->xinzang->parent();
  engine::GameObject* pot = level->gameObject().FindDeep("sw29_guo");
  ASSERT_NE(pot, nullptr);
  level->UseGoods("xzDJ", pot);
  EXPECT_TRUE(Active(level->xinzang));
  EXPECT_EQ(level->xinzang->parent(), parent);
  EXPECT_FLOAT_EQ(level->xinzang->rect().localPosition().y, -110);
  EXPECT_FALSE(level->tianping->GetBool("left"));
  EXPECT_FALSE(level->tianping->GetBool("right"));
  // Unchanged names mean that neither pan was used up by the miss.
  EXPECT_EQ(level->left->name(), "left");
  EXPECT_EQ(level->right->name(), "right");
}

TEST_F(Level_29Test, TheWaterKeepsTheGateClosedUntilTheBasinIsFull) {
  Level_29* level = Open();
  ASSERT_NE(level, nullptr);
  engine::GameObject* basin = level->gameObject().FindDeep("sw29_pen");
  ASSERT_NE(basin, nullptr);
  level->UseGoods("shDJ", basin);
  // The rename happens within UseGoods itself, before any of the pouring time has passed.
  EXPECT_EQ(basin->name(), "sw29_pen-sh") << "the basin takes no second bottle";
  EXPECT_FALSE(Input());
  Seconds(1.5);
  EXPECT_FALSE(Input()) << "still pouring";
  // The gate must open between 1.5 and 2.5 seconds after the drop.
  Seconds(1);
  EXPECT_TRUE(Input());
  // Unlike activeSelf, this also requires the parents of the water to be active.
  EXPECT_TRUE(level->shui->activeInHierarchy());
  EXPECT_FALSE(level->IsOver()) << "the water alone is no ending";
}

}  // namespace
