// Level 6's item rules on its shipped template: the kiss breaks the spell only on the frog with
// the crown, and the level goes on; on any other zone it wakes the wrong frog. The noodles cook
// wherever they are dropped. (The endings themselves are played by tests/scripts/level_6_*.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "headless_game_test.hpp"
#include "levels/level_6.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_6Test : HeadlessGameTest {
  Level_6* Open() {
    auto* level = dynamic_cast<Level_6*>(FrameManager::Instance()->OpenFrame("Level_6", true));
    eng->Frame();
    return level;
  }
};

struct Case {
  const char* item;
  const char* zone;
  const char* plays;  // the animation-event field the drop starts
};

TEST_F(Level_6Test, EachDropPlaysTheAnimationOfItsRow) {
  const std::vector<Case> cases = {
      {"chunyinBtn", "sw6_qwwz", "qingwa_wAnim"},
      {"chunyinBtn", "sw6_qwmm", "qingwa_mAnim"},
      {"chunyinBtn", "sw6_guo", "qingwa_mAnim"},
      {"paomianBtn", "sw6_guo", "cooking"},
      {"paomianBtn", "sw6_qwwz", "cooking"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.zone);
    Level_6* level = Open();
    ASSERT_NE(level, nullptr);
    const std::vector<std::pair<std::string, MyAnimEvent*>> anims = {
        {"qingwa_wAnim", level->qingwa_wAnim.get()},
        {"qingwa_mAnim", level->qingwa_mAnim.get()},
        {"cooking", level->cooking.get()},
        {"ditanAnim", level->ditanAnim.get()}};
    level->UseGoods(c.item, level->gameObject().FindDeep(c.zone));
    for (const auto& [name, anim] : anims) {
      ASSERT_NE(anim, nullptr) << name;
      EXPECT_EQ(anim->gameObject().activeSelf(), name == c.plays) << name;
    }
  }
}

// The prince's animation has no end callback: it hands over the noodles and the level goes on.
TEST_F(Level_6Test, ThePrinceHandsOverTheNoodlesAndTheLevelGoesOn) {
  Level_6* level = Open();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->paomianBtn->activeSelf()) << "no noodles while he is a frog";
  level->UseGoods("chunyinBtn", level->gameObject().FindDeep(Level_6::kPrinceZone));
  Seconds(3);
  EXPECT_TRUE(level->paomianBtn->activeSelf());
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
