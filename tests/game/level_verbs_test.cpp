// The words level scripts are written in: they skip what a template left out, survive a handler
// that replaces itself, and drop work that outlives its level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_controller.hpp"
#include "engine/platform/log.hpp"
#include "headless_game_test.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/my_anim_event.hpp"
#include "levelplay/over_node.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"
#include "timing/set_timeout.hpp"

// A level with one tappable cup and fields its template never fills.
class VerbProbeLevel : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> cup;
  engine::Ref<engine::GameObject> missingObject;
  engine::Ref<MyAnimEvent> missingAnim;
  // Binds the names a template uses to the members. The missing ones are listed as well, so they
  // are ordinary fields that happen to be empty.
  static void Describe(engine::TypeBuilder<VerbProbeLevel>& t) {
    t.Field("cup", &VerbProbeLevel::cup)
        .Field("missingObject", &VerbProbeLevel::missingObject)
        .Field("missingAnim", &VerbProbeLevel::missingAnim);
  }

  // Not described to the template, so each opened copy starts from 0.
  int counted = 0;
  int others = 0;
  // Count and Other are methods and not lambdas because After and Cancel recognise a waiting
  // timeout by its method. Two of them are needed to show that one can be cancelled without the
  // other.
  void Count() { ++counted; }
  void Other() { ++others; }

  using LevelFrame::After;
  using LevelFrame::Cancel;
  using LevelFrame::CancelAllTimeouts;
  using LevelFrame::PlayAfter;
  using LevelFrame::PutBack;
  using LevelFrame::SwitchOnAnimator;
  using LevelFrame::BarHolds;
  using LevelFrame::FailAtEnd;
  using LevelFrame::Hide;
  using LevelFrame::IsActive;
  using LevelFrame::MakeUsable;
  using LevelFrame::OnClick;
  using LevelFrame::OnEnd;
  using LevelFrame::OnEvent;
  using LevelFrame::PassAtEnd;
  using LevelFrame::Play;
  using LevelFrame::RemoveItem;
  using LevelFrame::OpenInput;
  using LevelFrame::Show;
  using LevelFrame::StopClicks;
  using LevelFrame::Take;
  using LevelFrame::TakeOnClick;
};
// Makes the type known to the engine under its name, which has to happen before a template that
// uses it is opened.
ENGINE_REGISTER_COMPONENT(VerbProbeLevel);

namespace {

struct LevelVerbsTest : HeadlessGameTest {
  // Every call opens a new copy that takes the place of the last, so a test must use the newest
  // pointer. The result is null if the frame is not a VerbProbeLevel; one frame runs before it is
  // handed back.
  VerbProbeLevel* Open() {
    auto* level = dynamic_cast<VerbProbeLevel*>(FrameManager::Instance()->OpenFrame("Level_89", true));
    eng->Frame();
    return level;
  }
};

TEST_F(LevelVerbsTest, MissingReferencesAreSkippedAndAMissingRecordIsNamed) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  // Capturing starts after the level has opened, so only the verbs can add entries.
  engine::LogCapture log;
  level->TakeOnClick({level->missingObject});
  level->OnClick(level->missingAnim, [] {});
  level->StopClicks(level->missingObject);
  level->PassAtEnd(level->missingAnim);
  level->FailAtEnd(level->missingAnim);
  level->OnEnd(level->missingAnim, [] {});
  level->OnEvent(level->missingAnim, 1, [] {});
  level->Take(level->missingObject);
  level->RemoveItem(level->missingObject);
    VerbProbeLevel::PlayAfter(0.1f, level->missingAnim);
  VerbProbeLevel::Play(level->missingAnim);
  VerbProbeLevel::Show(level->missingAnim);
  VerbProbeLevel::Hide(level->missingObject);
  EXPECT_FALSE(VerbProbeLevel::IsActive(level->missingObject));
  EXPECT_FALSE(level->BarHolds(level->missingObject));
  EXPECT_TRUE(log.entries().empty()) << "an empty field is the content check's to report";

  // The same verb tells two cases apart: an empty field is passed over in silence, while a real
  // object without an animator earns a warning.
  VerbProbeLevel::SwitchOnAnimator(level->missingObject);
  EXPECT_TRUE(log.entries().empty());
  VerbProbeLevel::SwitchOnAnimator(level->cup);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "cup has no animator to switch on"));

  // An item given by name has no field the content check could look at, so an unknown name is an
  // error at once.
  level->MakeUsable("no_such_item");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no item record 'no_such_item'"));
}

TEST_F(LevelVerbsTest, AClickHandlerMayStopItsOwnClicks) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  int taps = 0;
  level->OnClick(level->cup, [&] {
    ++taps;
    // This empties the handler while it is still running, so the click must keep the running call
    // alive until it returns. The second click then finds no handler and taps stays at 1.
    level->StopClicks(level->cup);
  });
  Click(level->cup.get());
  Click(level->cup.get());
  EXPECT_EQ(taps, 1);
}

// A looping clip calls its event on every round; wiring it again must replace, never add.
TEST_F(LevelVerbsTest, AnEventHandlerWiredAgainReplacesTheOldOne) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  engine::Ref<MyAnimEvent> anim(level->cup->AddComponent<MyAnimEvent>());
  int first = 0, second = 0, third = 0;
  // Handlers are kept per event number: the second wiring of event 2 pushes out the first, and the
  // one for event 3 is left alone.
  level->OnEvent(anim, 2, [&] { ++first; });
  level->OnEvent(anim, 2, [&] { ++second; });
  level->OnEvent(anim, 3, [&] { ++third; });
  anim->Event2();
  // Nothing is wired to event 1, so calling it must do nothing.
  anim->Event1();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 0);

  engine::LogCapture log;
  // An event number the animation does not have is reported and wires nothing.
  level->OnEvent(anim, 4, [] {});
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no event 4"));
}

TEST_F(LevelVerbsTest, TakeOnClickMovesTheObjectIntoTheBar) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  // This only wires the tap; the cup stays in the scene until it is clicked.
  level->TakeOnClick({level->cup});
  Click(level->cup.get());
  EXPECT_FALSE(VerbProbeLevel::IsActive(level->cup));
}

// A used tool comes back quietly: a slot again, no pick-up panel to confirm.
TEST_F(LevelVerbsTest, PutBackReturnsAnItemWithoutThePickUpPanel) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  MenuFrame* bar = MenuFrame::Instance();
  ASSERT_NE(bar, nullptr);
  level->PutBack("d_pm");
  // The bar gets a frame to settle before it is looked at.
  eng->Frame();
  EXPECT_NE(bar->FindGoods("d_pm"), nullptr);
  // The panel may never have been made, so a missing one counts as closed.
  EXPECT_FALSE(bar->getGoodsPanel && bar->getGoodsPanel->activeInHierarchy());

  engine::LogCapture log;
  // An empty reference is skipped silently, but an unknown name is logged and leaves no slot
  // behind.
  level->PutBack(level->missingObject);
  EXPECT_TRUE(log.entries().empty());
  level->PutBack("no_such_item");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no_such_item"));
  EXPECT_EQ(bar->FindGoods("no_such_item"), nullptr);
}

TEST_F(LevelVerbsTest, ATimeoutRunsOnTimeButNotAfterItsLevelHasGone) {
  // The counter is shared with the callbacks by value, so it lives as long as any of them does,
  // even when the level that set the timeout has been replaced.
  auto fired = std::make_shared<int>(0);
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  level->After(0.5f, [fired] { ++*fired; });
  Seconds(0.4);
  EXPECT_EQ(*fired, 0);
  Seconds(0.2);
  EXPECT_EQ(*fired, 1);

  level = Open();
  // Twice the delay passes after the restart, so a timeout that survived its level would bring the
  // count to 2.
  level->After(0.5f, [fired] { ++*fired; });
  Open();  // a restart replaces the frame that set the timeout
  Seconds(1);
  EXPECT_EQ(*fired, 1);
}

// A timeout named by a method (a level's own, or an animation's Play) is one timeout while it
// waits, however often it is asked for; cancelling clears the table.
TEST_F(LevelVerbsTest, AMethodTimeoutIsAddedOnceWhileItWaits) {
  // The first ask is due at 0.5 s and the second comes at 0.2 s. At 0.6 s the count is 1: had the
  // second ask restarted the wait, it would still be 0. The third ask, made at 0.6 s, is due at
  // 1.1 s; at 1.2 s the count is 2, where a second ask queued on its own for 0.7 s would have made
  // it 3.
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  level->After(0.5f, &VerbProbeLevel::Count);
  Seconds(0.2);
  level->After(0.5f, &VerbProbeLevel::Count);
  Seconds(0.4);
  EXPECT_EQ(level->counted, 1) << "the second ask came while the first waited";
  level->After(0.5f, &VerbProbeLevel::Count);
  Seconds(0.6);
  EXPECT_EQ(level->counted, 2) << "once run, the method may be asked for again";

  auto* anim = level->cup->AddComponent<MyAnimEvent>();
  engine::Ref<MyAnimEvent> cupAnim(anim);
  // The cup is hidden so that its coming back shows that Play has run.
  level->cup->SetActive(false);
  VerbProbeLevel::PlayAfter(0.5f, cupAnim);
  VerbProbeLevel::PlayAfter(0.5f, cupAnim);
  // The list is shared by levels and animations, so a size of 1 proves both that the two asks made
  // one entry and that nothing is left from the waits above.
  EXPECT_EQ(SetTimeout::mCallbackList.size(), 1u);
  level->After(0.5f, &VerbProbeLevel::Count);
  // Drops the animation's wait and the level's alike: after a full second the cup is still hidden
  // and the count has not moved.
  VerbProbeLevel::CancelAllTimeouts();
  Seconds(1);
  EXPECT_FALSE(level->cup->activeSelf());
  EXPECT_EQ(level->counted, 2);

  // Cancelling must also forget that the method was waiting; otherwise this new ask would be taken
  // for a repeat and ignored.
  VerbProbeLevel::PlayAfter(0.5f, cupAnim);
  Seconds(0.6);
  EXPECT_TRUE(level->cup->activeSelf()) << "Play shows the animation's object";
}

// Cancelling names one method: the level's other timeout keeps waiting and runs.
TEST_F(LevelVerbsTest, CancelDropsOnlyThatMethodsTimeout) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  level->Cancel(&VerbProbeLevel::Count);  // nothing pending: nothing happens
  // Both are due at the same moment, so only the cancelled method can explain why one count is 0
  // and the other 1.
  level->After(0.5f, &VerbProbeLevel::Count);
  level->After(0.5f, &VerbProbeLevel::Other);
  level->Cancel(&VerbProbeLevel::Count);
  Seconds(0.6);
  EXPECT_EQ(level->counted, 0);
  EXPECT_EQ(level->others, 1);
}

// A clip or a step that ends after the level has ended lets no tap in during the ending's delay;
// the over pop-up opens the gate when its buttons show.
TEST_F(LevelVerbsTest, OnceTheLevelHasEndedOnlyItsPopUpOpensTheGate) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  auto* anim = level->cup->AddComponent<MyAnimEvent>();
  GameController* gate = GameController::Instance();
  // The ending waits 0.8 s but closes the gate at once. The step and the clip end that follow both
  // fall inside that delay, and the check at 0.5 s comes before it is over.
  level->OverFrame(true, 0.8f, false);
  ASSERT_FALSE(gate->isInput);
  level->OpenInput();
  anim->EndEvent();
  Seconds(0.5);
  EXPECT_FALSE(gate->isInput) << "a late end or step reopened the gate";
  // With the 0.5 s before, this makes 4.5 s, enough for the delay and for the pop-up to bring out
  // its buttons.
  Seconds(4);
  ASSERT_NE(NodeManager::GetNode<OverNode>(), nullptr);
  EXPECT_TRUE(gate->isInput) << "the pop-up's buttons show, and take taps";
}

TEST_F(LevelVerbsTest, EventOneRunsTheLevelsHandler) {
  VerbProbeLevel* level = Open();
  ASSERT_NE(level, nullptr);
  auto* anim = level->cup->AddComponent<MyAnimEvent>();
  engine::Ref<MyAnimEvent> cupAnim(anim);
  int runs = 0;
  level->OnEvent(cupAnim, 1, [&] { ++runs; });
  // Adding 10 and not 1 tells the outcomes apart: 1 would mean the old handler ran, 11 both, and
  // 10 the new one alone.
  level->OnEvent(cupAnim, 1, [&] { runs += 10; });
  anim->Event1();
  EXPECT_EQ(runs, 10) << "a second wiring replaces the first";
}

}  // namespace
