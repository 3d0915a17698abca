// What the explorer reports can be played back: each ending's script, run by the script runner
// from a fresh open, ends the level exactly as the report says, and every state was rebuilt by
// replaying its moves. Settling waits for a one-shot tween as for a timeout, and the same items
// in the bar are the same state whichever slots they went to.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "automation/level_explorer.hpp"
#include "automation/script_runner.hpp"
#include "data/data_manage.hpp"
#include "engine/core/resources.hpp"
#include "headless_game_test.hpp"

namespace {

struct Case {
  const char* name;
  const char* overlay;  // a folder laid over the shipped content, or nothing
  const char* level;
  std::vector<std::string> endings;
};

struct LevelExplorerTest : HeadlessGameTest, ::testing::WithParamInterface<Case> {
  void SetUp() override {
    HeadlessGameTest::SetUp();
    if (HasFatalFailure()) return;
    if (GetParam().overlay) {
      engine::Resources::AddOverlayRoot(std::string(FK_TEST_DIR "/fixtures/") + GetParam().overlay);
      DataManage::Instance().Init();  // the overlay's own item table
    }
  }
};

TEST_P(LevelExplorerTest, EachEndingsScriptPlaysToThatEnding) {
  const ExploreReport report = LevelExplorer(*eng, LevelExplorer::kDefaultMaxActions).Explore(GetParam().level);
  ASSERT_TRUE(report.error.empty()) << report.error;
  EXPECT_EQ(report.differingReplays, 0);
  EXPECT_TRUE(report.Ok());
  std::vector<std::string> names;
  for (const auto& [ending, state] : report.Endings()) {
    names.push_back(ending.Name());
    const std::string script = report.Script(state);
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(ScriptRunner(*eng).Run(in, out), 0) << script << out.str();
    EXPECT_NE(script.find(ending.pass ? "expect over pass" : "expect over fail"), std::string::npos) << script;
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, GetParam().endings);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelExplorerTest,
                         ::testing::Values(Case{"Level_5", nullptr, "Level_5", {"fail", "pass", "pass collected"}},
                                           Case{"Level_3", nullptr, "Level_3", {"fail", "pass"}},
                                           // Its endings follow pictures fading in with the taps
                                           // open, and its bar takes items in either order.
                                           Case{"Level_28", nullptr, "Level_28", {"fail", "pass"}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
