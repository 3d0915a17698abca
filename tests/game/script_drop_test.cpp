// The script command `drop`: the drag of `use` that reports a refusal instead of failing on it,
// on level 4's ice block (which the windowsill takes and the pot refuses).

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"

namespace {

struct ScriptDropTest : HeadlessGameTest {
  std::ostringstream out;
  int Play(const std::string& script) {
    std::istringstream in(script);
    return ScriptRunner(*eng).Run(in, out);
  }
};

TEST_F(ScriptDropTest, SaysWhetherTheZoneTookTheItem) {
  ASSERT_EQ(Play("open Level_4\nidle\ntap bkDJ_bx\ntap trueBtn\n"), 0) << out.str();

  EXPECT_EQ(Play("drop bkDJ_bx sw4_guo\nexpect item bkDJ_bx 1\n"), 0) << out.str();
  EXPECT_NE(out.str().find("drop bkDJ_bx on sw4_guo: refused"), std::string::npos) << out.str();
  EXPECT_EQ(Play("use bkDJ_bx sw4_guo\n"), 1) << "use still fails on a refusal";

  EXPECT_EQ(Play("drop bkDJ_bx\nidle\nexpect noitem bkDJ_bx\nexpect active bk_ctAnim\n"), 0) << out.str();
  EXPECT_NE(out.str().find("drop bkDJ_bx on chuangtaiZone: taken"), std::string::npos) << out.str();

  EXPECT_EQ(Play("drop bkDJ_bx chuangtaiZone\n"), 1);
  EXPECT_NE(out.str().find("FAIL line 1: drop bkDJ_bx chuangtaiZone: expected 'bkDJ_bx' in the bar, found none"),
            std::string::npos)
      << out.str();
}

}  // namespace
