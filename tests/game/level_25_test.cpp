// Level 25 on its shipped template, played through the real input path: the rules the endings'
// scripts do not show. The lamp's state at the moment of an early grab picks how Mum catches the
// boy; the clean socks are no use anywhere; once Mum has fainted her zone has another name, so it
// takes nothing more; and a reopened level forgets a chicken put into the pot before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_game_test.hpp"
#include "levels/level_25.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_25Test : HeadlessGameTest {
  static Level_25* Level() { return dynamic_cast<Level_25*>(FrameManager::Instance()->CurrentFrame()); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
};

TEST_F(Level_25Test, TheLampAsItStandsPicksHowMumCatchesAnEarlyGrab) {
  struct Case {
    int lampTaps;
    bool lampOn;  // ma_lose with the lamp on, ma_lose1 in the dark
  };
  for (const Case& c : std::vector<Case>{{0, true}, {1, false}, {2, true}, {3, false}}) {
    SCOPED_TRACE(std::to_string(c.lampTaps) + " taps on the lamp");
    std::string lines = "open Level_25\nidle\n";
    for (int i = 0; i < c.lampTaps; ++i) lines += "tap zhuoziBtn\n";
    std::string printed;
    ASSERT_TRUE(PlayLines(lines + "tap kjDJ\nexpect noitem kjDJ\nexpect inactive zhuoziBtn\n", &printed)) << printed;
    Level_25* level = Level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->zhuoziBtn->isTrue, c.lampOn);
    EXPECT_EQ(Active(level->ma_lose), c.lampOn);
    EXPECT_EQ(Active(level->ma_lose1), !c.lampOn);
    EXPECT_TRUE(PlayLines("expect over fail\n", &printed)) << printed;
  }
}

TEST_F(Level_25Test, TheCleanSocksAreNoUseAnywhere) {
  ASSERT_TRUE(PlayLines("open Level_25\nidle\ntap wz_dj\ntap trueBtn\nexpect item wz_dj 1\n"));
  for (const char* zone : {"guoZone", "meiZone", "zlZone"}) {
    SCOPED_TRACE(zone);
    std::string printed;
    EXPECT_TRUE(PlayLines(std::string("refuse wz_dj ") + zone + "\n", &printed)) << printed;
  }
  EXPECT_TRUE(PlayLines("expect item wz_dj 1\n"));
  EXPECT_FALSE(Level()->IsOver());
}

TEST_F(Level_25Test, OnceMumHasFaintedHerZoneTakesNothingAndTheChickenIsFree) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_25\nidle\ntap wzDJ\ntap trueBtn\nuse wzDJ zlZone\nidle\n", &printed)) << printed;
  Level_25* level = Level();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->zlZone->name(), "zlZoneun");
  EXPECT_TRUE(Active(level->ma_yun)) << "she stays on her last pose, so the chicken stays free";
  // The chicken dropped where Mum's zone was is refused: the renamed zone is in no item's list.
  EXPECT_TRUE(PlayLines("tap kjDJ\ntap trueBtn\nexpect item kjDJ 1\nrefuse kjDJ zlZoneun\n", &printed)) << printed;
  EXPECT_FALSE(level->IsOver());
  EXPECT_FALSE(level->isCollect);
}

TEST_F(Level_25Test, AReopenedLevelForgetsTheChickenInThePot) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_25\nidle\ntap wzDJ\ntap trueBtn\nuse wzDJ zlZone\nidle\n"
                   "tap kjDJ\ntap trueBtn\nuse kjDJ guoZone\nexpect active kaoji\n",
                   &printed))
      << printed;
  EXPECT_TRUE(Level()->isCollect);
  ASSERT_TRUE(PlayLines("open Level_25\nidle\nexpect inactive kaoji\n", &printed)) << printed;
  EXPECT_FALSE(Level()->isCollect);
  EXPECT_TRUE(PlayLines("tap pmDJ\ntap trueBtn\nuse pmDJ guoZone\nidle\nexpect over pass\nexpect notcollected\n", &printed))
      << printed;
}

}  // namespace
