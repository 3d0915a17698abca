// Level 14 on its shipped template: the rules a played ending does not show. The worm can be
// caught only while its looping clip has it out of the hole, round after round, and one tap takes
// one worm; a tap on the noodles chooses its animation by the ladder and the bird.

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_14.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_14Test : HeadlessGameTest {
  Level_14* Open() {
    auto* level = dynamic_cast<Level_14*>(FrameManager::Instance()->OpenFrame("Level_14", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the restart button leaves it
    return level;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static int WormsInBar() {
    const MenuGoodsItem* slot = MenuFrame::Instance()->FindGoods("chongDJ");
    return slot && slot->Data() ? slot->Data()->Num : 0;
  }
};

// The clip's round is 4 s: the worm comes out at 1 s (event 1) and ducks back at 2.8 s (event 2).
TEST_F(Level_14Test, TheWormIsCaughtOnlyWhileItIsOutAndOneTapTakesOneWorm) {
  struct Tap {
    const char* when;
    double at;  // seconds after the level opened
    bool caught;
  };
  // Two levels: one caught in the first round, one missed twice and caught in the second round.
  const Tap early[] = {{"out, first round", 1.5, true}};
  const Tap late[] = {{"still in its hole", 0.5, false}, {"back in its hole", 3.2, false},
                      {"out again, next round", 6.0, true}};
  for (const auto& taps : {std::vector<Tap>(std::begin(early), std::end(early)),
                           std::vector<Tap>(std::begin(late), std::end(late))}) {
    Level_14* level = Open();
    ASSERT_NE(level, nullptr);
    engine::GameObject* worm = &level->chongDJ->gameObject();
    double now = 0;
    for (const Tap& tap : taps) {
      Seconds(tap.at - now);
      now = tap.at;
      Click(worm);
      EXPECT_EQ(WormsInBar(), tap.caught ? 1 : 0) << tap.when;
      EXPECT_EQ(worm->activeSelf(), !tap.caught) << tap.when;
    }
  }
}

TEST_F(Level_14Test, ATapOnTheNoodlesDependsOnTheLadderAndTheBird) {
  struct Case {
    const char* what;
    bool ladder, bird;
    bool jump, lose, win;
  } cases[] = {
      {"no ladder: he jumps for them", false, true, true, false, false},
      {"no ladder, no bird: still a jump", false, false, true, false, false},
      {"ladder and the bird on its nest: pecked", true, true, false, true, false},
      {"ladder and the bird gone: he climbs up for them", true, false, false, false, true},
  };
  for (const Case& c : cases) {
    Level_14* level = Open();
    ASSERT_NE(level, nullptr);
    level->tizi->SetActive(c.ladder);
    level->niaocao_niao->SetActive(c.bird);
    Click(level->pmDJ.get());
    EXPECT_EQ(Active(level->jump), c.jump) << c.what;
    EXPECT_EQ(Active(level->tiziLose), c.lose) << c.what;
    EXPECT_EQ(Active(level->tiziWin), c.win) << c.what;
    if (c.jump) continue;
    Seconds(4.1);
    EXPECT_EQ(MenuFrame::Instance()->FindGoods("pmDJ") != nullptr, c.win) << c.what;
    EXPECT_EQ(level->IsOver(), c.lose) << c.what;
  }
}

TEST_F(Level_14Test, ThePeckSendsTheBirdOffItsNestAtItsFirstEvent) {
  Level_14* level = Open();
  ASSERT_NE(level, nullptr);
  level->tizi->SetActive(true);
  Click(level->pmDJ.get());
  Seconds(1.4);
  EXPECT_TRUE(Active(level->niaocao_niao));
  Seconds(0.2);
  EXPECT_FALSE(Active(level->niaocao_niao));
}

}  // namespace
