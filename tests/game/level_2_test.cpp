// Level 2's table on its shipped template: one dressing shows at a time, and choosing the shown
// one again clears the table.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "headless_game_test.hpp"
#include "levels/level_2.hpp"
#include "screens/frame_manager.hpp"

namespace {

// Feeds sequences of state objects, looked up by name, to SetZuozi, then checks the outcome twice:
// by the name Zuozi() reports and by which of the three objects are active.
struct Level_2Test : HeadlessGameTest {

};

struct Case {
  std::vector<const char*> chosen;  // states chosen in order
  // Name of the one state left active; wu stands for the cleared table.
  const char* shown;
};

TEST_F(Level_2Test, OneDressingShowsAtATime) {
  const std::vector<Case> cases = {
      {{}, "wu"},
      {{"zhong"}, "zhong"},
      {{"zhong", "zhong"}, "wu"},
      {{"zhong", "zhong", "zhong"}, "zhong"},
      {{"zuo", "zhong"}, "zhong"},
      {{"zhong", "zuo", "zuo"}, "wu"},
  };
  for (const Case& c : cases) {
    std::string trace = "chosen:";
    for (const char* s : c.chosen) trace += std::string(" ") + s;
    SCOPED_TRACE(trace);
    // Opened again for each case because the expected results count from a table showing wu.
    auto* level = dynamic_cast<Level_2*>(FrameManager::Instance()->OpenFrame("Level_2", true));
    ASSERT_NE(level, nullptr);
    eng->Frame();
    // With zhong, zuo, zuo, the second pick replaces zhong and the third clears zuo, leaving wu.
    for (const char* s : c.chosen) level->SetZuozi(level->gameObject().FindDeep(s));
    ASSERT_NE(level->Zuozi(), nullptr);
    EXPECT_EQ(level->Zuozi()->name(), c.shown);
    // Catches a replaced state left active even when Zuozi() is right.
    for (engine::GameObject* state : {level->wu.get(), level->zhong.get(), level->zuo.get()})
      EXPECT_EQ(state->activeSelf(), state->name() == c.shown) << state->name();
  }
}

}  // namespace
