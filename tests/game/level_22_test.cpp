// Level 22 on its shipped template: the wide background. Every scroll that ends opens the
// kitchen cupboard, whichever arrow or script started it (a script's idle waits for the scroll),
// and a scroll towards the page already shown ends nowhere; the wallet does something only on
// Mum or Dad. (The endings are played by tests/scripts/level_22_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levels/level_22.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_22Test : HeadlessGameTest {
  Level_22* level = nullptr;

  bool Play(const std::string& lines) {
    std::string printed;
    const bool held = PlayLines(lines, &printed);
    level = dynamic_cast<Level_22*>(FrameManager::Instance()->CurrentFrame());
    EXPECT_TRUE(held) << printed;
    return held && level;
  }
  float PageX() const { return level->back->rect().localPosition().x; }
};

TEST_F(Level_22Test, EveryScrollThatEndsOpensTheCupboard) {
  ASSERT_TRUE(Play("open Level_22\nidle\n"));
  ASSERT_TRUE(level->isMove) << "the two rooms are wider than one screen";
  EXPECT_FALSE(level->anGeBtn->activeSelf());
  struct Step {
    const char* what;
    const char* lines;
    float pageX;
    bool cupboard;
  };
  const std::vector<Step> steps = {
      {"the right arrow", "tap rightBtn\nidle\n", -LevelFrame::kPageX, true},
      {"the left arrow", "tap leftBtn\nidle\n", LevelFrame::kPageX, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    level->anGeBtn->SetActive(false);
    ASSERT_TRUE(Play(s.lines));
    EXPECT_EQ(PageX(), s.pageX);
    EXPECT_EQ(level->anGeBtn->activeSelf(), s.cupboard);
  }
  // Already on the left page: a scroll to the left has nowhere to go and never ends.
  level->anGeBtn->SetActive(false);
  level->MoveBack(true);
  Seconds(0.3);
  EXPECT_EQ(PageX(), LevelFrame::kPageX);
  EXPECT_FALSE(level->anGeBtn->activeSelf());
}

TEST_F(Level_22Test, MumsAngerSendsDadRunningIntoTheKitchenAndOffThePage) {
  ASSERT_TRUE(Play("open Level_22\nidle\ntap qbDJ\ntap trueBtn\nuse qbDJ maZone\nidle\n"));
  EXPECT_EQ(PageX(), -LevelFrame::kPageX) << "the scene follows Dad into the kitchen";
  EXPECT_FALSE(level->baZone->activeSelf());
  EXPECT_FALSE(level->ba_taopao->gameObject().activeSelf()) << "Dad has run out of the door";
  EXPECT_TRUE(level->anGeBtn->activeSelf());
  EXPECT_FALSE(level->IsOver()) << "only the noodles end this path";
}

TEST_F(Level_22Test, TheWalletDoesSomethingOnlyOnMumOrDad) {
  struct Case {
    const char* zone;
    bool mumAngry, dadScolds;
  };
  for (const Case& c : {Case{"maZone", true, false}, Case{"baZone", false, true}, Case{"guoZone", false, false}}) {
    SCOPED_TRACE(c.zone);
    ASSERT_TRUE(Play("open Level_22\nidle\n"));
    level->UseGoods("qbDJ", level->gameObject().FindDeep(c.zone));
    EXPECT_EQ(level->ma_qifen->gameObject().activeSelf(), c.mumAngry);
    EXPECT_EQ(level->maZone->activeSelf(), !c.mumAngry);
    EXPECT_EQ(level->ba_piping->gameObject().activeSelf(), c.dadScolds);
    EXPECT_EQ(level->baZone->activeSelf(), !c.dadScolds);
  }
}

}  // namespace
