// Level 21 on its shipped template: what the count of found differences does. A difference
// counts once through the player's taps (its tap areas let taps through once it is circled),
// while the count itself counts every call; the packet, the closed gate and its sound belong to
// the fourth count only. (The ending is played by tests/scripts/level_21_pass.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_21.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_21Test : HeadlessGameTest {
  Level_21* level = nullptr;

  void OpenLevel() {
    ASSERT_TRUE(FrameManager::Instance()->OpenFrame("Level_21", true));
    Seconds(0.2);
    level = dynamic_cast<Level_21*>(FrameManager::Instance()->CurrentFrame());
    ASSERT_NE(level, nullptr);
  }
  static bool Input() { return GameController::Instance()->isInput; }
};

TEST_F(Level_21Test, AFoundDifferenceTakesNoSecondTapOnEitherPicture) {
  ASSERT_NO_FATAL_FAILURE(OpenLevel());
  EXPECT_EQ(level->ratio->text, "0/4");
  for (const char* other : {"tap hp_Btn1\n", "tap hp_Btn2\n"}) {
    ASSERT_TRUE(PlayLines("open Level_21\nidle\ntap hp_Btn2\n"));
    level = dynamic_cast<Level_21*>(FrameManager::Instance()->CurrentFrame());
    std::string printed;
    EXPECT_FALSE(PlayLines(other, &printed)) << other << printed;
    EXPECT_EQ(level->curNum, 1) << other;
    EXPECT_EQ(level->ratio->text, "1/4");
    EXPECT_EQ(level->hp->alpha, 1);
    EXPECT_EQ(level->mo->alpha, 0) << "the others stay hidden";
  }
}

TEST_F(Level_21Test, OnlyTheFourthCountBringsThePacketAndHoldsTheGate) {
  ASSERT_NO_FATAL_FAILURE(OpenLevel());
  struct Step {
    const char* text;
    bool packet, inputRightAfter;
  };
  // The same difference counted again still counts (five calls on the flower alone).
  const std::vector<Step> steps = {
      {"1/4", false, true}, {"2/4", false, true}, {"3/4", false, true}, {"4/4", true, false}, {"5/4", true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    if (!Input()) Seconds(Level_21::kRevealSeconds + 0.1);
    level->SetTitle(level->hp);
    EXPECT_EQ(level->ratio->text, s.text);
    EXPECT_EQ(level->pmDJ->activeSelf(), s.packet);
    EXPECT_EQ(Input(), s.inputRightAfter);
  }
  // The gate closed at the fourth count opens again after the packet has appeared.
  level->curNum = 3;
  level->SetTitle(level->gm);
  ASSERT_FALSE(Input());
  Seconds(Level_21::kRevealSeconds - 0.2);
  EXPECT_FALSE(Input());
  Seconds(0.4);
  EXPECT_TRUE(Input());
}

TEST_F(Level_21Test, TakingThePacketHidesTheCirclesButFoundOnesStayUntappable) {
  ASSERT_TRUE(PlayLines("open Level_21\nidle\ntap hp_Btn1\ntap mo_Btn1\ntap gm_Btn1\ntap shui_Btn1\nidle\ntap pmDJ\n"));
  level = dynamic_cast<Level_21*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(level, nullptr);
  for (const auto* group : {&level->hp, &level->mo, &level->gm, &level->shui}) {
    EXPECT_EQ((*group)->alpha, 0);
    EXPECT_FALSE((*group)->blocksRaycasts);
  }
  EXPECT_FALSE(PlayLines("tap mo_Btn2\n"));
  EXPECT_EQ(level->curNum, 4);
}

}  // namespace
