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
                                           // Found differences differ only in their groups' settings.
                                           Case{"Level_21", nullptr, "Level_21", {"pass"}},
                                           // Its endings follow pictures fading in with the taps
                                           // open, and its bar takes items in either order.
                                           Case{"Level_28", nullptr, "Level_28", {"fail", "pass"}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

namespace {

struct ExplorerStartingPointsTest : HeadlessGameTest {};

TEST_F(ExplorerStartingPointsTest, ASearchFromAStartingPointReachesWhatTheFreshStartCannotWithinTheBound) {
  const std::vector<ExploreMove> nearThePass = {*LevelExplorer::ParseMove("tap d_pm"),
                                                *LevelExplorer::ParseMove("tap trueBtn")};
  const ExploreReport fresh = LevelExplorer(*eng, 1).Explore("Level_5");
  for (const auto& [ending, state] : fresh.Endings()) EXPECT_FALSE(ending.pass) << "the pass takes three moves";

  const ExploreReport report = LevelExplorer(*eng, 1).Explore("Level_5", {nearThePass});
  ASSERT_TRUE(report.error.empty()) << report.error;
  EXPECT_TRUE(report.Ok());
  int pass = -1;
  for (const auto& [ending, state] : report.Endings())
    if (ending.pass) pass = state;
  ASSERT_GE(pass, 0);
  // Its moves and its script run from a fresh start, through the starting point.
  std::vector<std::string> lines;
  for (const ExploreMove& move : report.MovesTo(pass)) lines.push_back(move.ScriptLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"tap d_pm", "tap trueBtn", "use d_pm sw5_guo"}));
  std::istringstream in(report.Script(pass));
  std::ostringstream out;
  EXPECT_EQ(ScriptRunner(*eng).Run(in, out), 0) << report.Script(pass) << out.str();

  const ExploreReport lost = LevelExplorer(*eng, 1).Explore("Level_5", {{*LevelExplorer::ParseMove("tap nothing")}});
  EXPECT_NE(lost.error.find("tap nothing"), std::string::npos) << "a starting point that cannot be played";
}

TEST(ExploreMoveParse, ReadsTheMovesAsScriptsWriteThem) {
  struct Case {
    const char* line;
    bool ok;
    ExploreMove move;
  };
  const std::vector<Case> cases = {
      {"tap d_pm", true, {ExploreMove::Kind::Tap, "d_pm", ""}},
      {" use d_pm sw5_guo ", true, {ExploreMove::Kind::Drop, "sw5_guo", "d_pm"}},
      {"wait 1", true, {ExploreMove::Kind::Wait, "", ""}},
      {"wait 2", false, {}},
      {"use d_pm", false, {}},
      {"tap a b", false, {}},
      {"jump d_pm", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    const auto move = LevelExplorer::ParseMove(c.line);
    EXPECT_EQ(move.has_value(), c.ok) << c.line;
    if (move && c.ok) {
      EXPECT_EQ(*move, c.move) << c.line;
    }
  }
}

}  // namespace
