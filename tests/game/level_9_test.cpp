// Level 9 on its shipped template: the state rules a played ending does not show. The crack's
// radio button toggles after the level's own click handler, Mum's half-second wait dies with the
// level, and the guards of the two tap handlers hold.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_9.hpp"
#include "screens/frame_manager.hpp"

namespace {

// Open may run more than once in a test, and each call gives a fresh copy of the level. It returns
// null when the opened frame is not a Level_9, so the tests assert on the pointer before they use
// it.
struct Level_9Test : HeadlessGameTest {
  Level_9* Open() {
    auto* level = dynamic_cast<Level_9*>(FrameManager::Instance()->OpenFrame("Level_9", true));
    eng->Frame();  // the controls hook their taps before this first frame
    return level;
  }
  // Both overloads answer false for an empty reference, and both read the object's own flag only,
  // so a hidden parent does not count.
  static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
};

TEST_F(Level_9Test, TheCrackOpensAfterTheLevelBlockedInputAndMumComesHalfASecondLater) {
  Level_9* level = Open();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->liefengBtn);
  engine::GameObject* crack = &level->liefengBtn->gameObject();
  engine::GameObject* opened = level->gameObject().FindDeep("liefeng_open");
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(Active(opened));

  Click(crack);
  EXPECT_FALSE(GameController::Instance()->isInput) << "the level's handler ran";
  EXPECT_TRUE(level->liefengBtn->isTrue) << "the toggle ran after it, with input already blocked";
  EXPECT_TRUE(Active(opened));
  // The two waits sit on either side of the half second: nothing at 0.4 s, Mum at 0.6 s.
  Seconds(0.4);
  EXPECT_FALSE(Active(level->lf_ma));
  Seconds(0.2);
  EXPECT_TRUE(Active(level->lf_ma));

  // Input is opened by hand so that a closed gate cannot be what refuses the second tap. A toggle
  // that ran again would turn isTrue back to false.
  GameController::Instance()->isInput = true;
  Click(crack);
  EXPECT_TRUE(level->liefengBtn->isTrue) << "the crack takes one tap only";
}

TEST_F(Level_9Test, MumsWaitIsDroppedWhenTheLevelIsRestarted) {
  Level_9* level = Open();
  ASSERT_NE(level, nullptr);
  Click(&level->liefengBtn->gameObject());
  Level_9* again = Open();  // the restart button opens a fresh copy and opens the gate
  ASSERT_NE(again, nullptr);
  // The first copy's tap closed the gate, so it is opened here to stand for play going on. One
  // second is twice Mum's wait: a wait that outlived its level would have run by then, and the
  // checks read only the new copy.
  GameController::Instance()->isInput = true;
  Seconds(1);
  EXPECT_FALSE(Active(again->lf_ma));
  EXPECT_FALSE(again->IsOver());
  EXPECT_TRUE(GameController::Instance()->isInput);
}

// One tap on a freshly opened level: before brings the level to the wanted state, and failing
// decides which pictures must show afterwards.
struct TapCase {
  const char* what;
  std::function<void(Level_9*)> before;
  const char* tapped;  // field name of the object tapped
  bool failing;        // the tap started an ending
};

TEST_F(Level_9Test, TapsOnTheSisterAndTheCupFollowTheirGuards) {
  // The returned step keeps item and zone by value, because it runs after this call has returned.
  // Its 2.5 s let the drop's animation finish before the tap; hooking the cup, for one, is done
  // within 2.2 s.
  auto use = [this](const char* item, const char* zone) {
    return [this, item, zone](Level_9* level) {
      level->UseGoods(item, level->gameObject().FindDeep(zone));
      Seconds(2.5);
    };
  };
  const std::vector<TapCase> cases = {
      {"the sister without her doll cries", [](Level_9*) {}, "meiBtn", true},
      {"the sister with her doll stays happy", use("ywwDJ", "sw9_meiZone"), "meiBtn", false},
      {"the cup grabbed by hand drops the cage", [](Level_9*) {}, "pmBtn", true},
      {"the cup fished out is no longer a trap", use("tsDJ", "sw9_tlZone"), "pmBtn", false},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    Level_9* level = Open();
    ASSERT_NE(level, nullptr);
    c.before(level);
    // Whatever the step before did to the gate, the tap must be judged by the level's own guard.
    GameController::Instance()->isInput = true;
    const bool cupTap = std::string(c.tapped) == "pmBtn";
    Click(level->gameObject().FindDeep(c.tapped));
    // Each tapped object has its own ending. The cage falls only in the failing case, so tielong
    // is the opposite of failing, while the sister's still picture is gone in both of her cases.
    const engine::Ref<MyAnimEvent>& ending = cupTap ? level->tl_down : level->mei_shengqi;
    EXPECT_EQ(Active(ending), c.failing);
    if (cupTap) EXPECT_EQ(Active(level->tielong.get()), !c.failing);
    else EXPECT_EQ(Active(level->meiAnim.get()), false) << "the doll or the tears replace her still picture";
  }
}

// The cup goes through two drops: the wire hides it at once but puts it in the bar only when the
// hooking ends, and the cup dropped on the stove then starts the cooking, which ends the level
// within 3.2 s.
TEST_F(Level_9Test, TheWireGetsTheCupOutAndTheCupCooks) {
  Level_9* level = Open();
  ASSERT_NE(level, nullptr);
  level->UseGoods("tsDJ", level->gameObject().FindDeep("sw9_tlZone"));
  EXPECT_TRUE(level->isCollect);
  EXPECT_FALSE(Active(level->pmBtn.get()));
  EXPECT_FALSE(MenuFrame::Instance()->FindGoods("pmBtn")) << "the cup comes out at the end of the hooking";
  Seconds(2.2);
  EXPECT_TRUE(MenuFrame::Instance()->FindGoods("pmBtn")) << "added by name, its object hidden";
  EXPECT_FALSE(Active(level->pm_get)) << "the hooking's pictures go";

  level->UseGoods("pmBtn", level->gameObject().FindDeep("guoZone"));
  EXPECT_FALSE(Active(level->guoZone.get()));
  EXPECT_TRUE(Active(level->cooking));
  Seconds(3.2);
  EXPECT_TRUE(level->IsOver());
}

}  // namespace
