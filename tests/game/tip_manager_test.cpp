// The shipped tip dialogs (assets/Prefabs/tips/), opened over a frame on a canvas that real taps
// reach. Waits count real time, so the game clock is stopped in the timed cases; a wait of n
// seconds may take one frame more than n * 60, as summed frame times can fall just short.

#include <gtest/gtest.h>

#include <string>

#include "../engine/ui_events_test_support.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/text.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "screens/tip_manager.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// Where the dialogs' pieces sit on the canvas (their templates' layout).
constexpr Vec2 kSure{122, -72}, kCancel{-122, -72}, kClose{236, 196}, kNotice{0, -250};

// The fixture's counters tell where a tap or a timeout ended up: in the confirm action, in the
// cancel action, or in the frame behind the dialogs.
struct TipManagerTest : ::testing::Test {
  uitest::UiFixture ui;
  // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put back
  // the value that was there.
  std::string previousRoot = engine::Resources::Root();
  GameObject* frame = nullptr;
  int sure = 0, cancel = 0, frameTaps = 0;

  void SetUp() override {
    engine::Resources::SetRoot(FK_ASSETS_DIR);
    // Templates are cached across tests in the process. Clearing the cache whenever the root
    // changes keeps a template loaded under one root from being used under another.
    engine::Templates::ClearCache();
    ui.root->AddComponent<FrameManager>()->canvas = ui.canvas;
    frame = ui.Panel("MainFrame", nullptr, {0, 0}, {640, 1136});
    UGUIEventListener::Get(frame)->onClick =
        UGUIEventListener::VoidDelegate::Function([this](GameObject*) { ++frameTaps; });
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot);
    engine::Templates::ClearCache();
  }

  // The counter is captured by reference, so it has to outlive every dialog that holds the
  // callback. Fixture members and locals declared before the opening both do.
  CallBack Count(int& counter) {
    return CallBack::Function([&counter] { ++counter; });
  }
  GameObject* Child(const std::string& name) const {
    TipManager* tips = TipManager::Instance();
    return tips ? tips->gameObject().Find(name) : nullptr;
  }
  static GameObject* Part(GameObject* tip, const std::string& path) { return tip ? tip->Find(path) : nullptr; }
  // The text sits under Panel in the choice and the alert but under Background in the notice, so
  // both paths are tried. A missing dialog or text gives "(none)", which makes the comparison fail
  // without a crash.
  static std::string Describe(GameObject* tip) {
    GameObject* text = Part(tip, "Panel/Describe");
    if (!text) text = Part(tip, "Background/Describe");
    return text && text->GetComponent<engine::Text>() ? text->GetComponent<engine::Text>()->text : "(none)";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ui.Frame();
  }
};

TEST_F(TipManagerTest, TheEndChoiceAnswersWithEachOfItsThreeButtons) {
  struct Case {
    const char* button;
    Vec2 at;
    int sure, cancel;
  };
  GameObject* first = nullptr;
  for (const Case& c : {Case{"BtnSure", kSure, 1, 0}, Case{"BtnCancel", kCancel, 0, 0}, Case{"BtnClose", kClose, 0, 0}}) {
    SCOPED_TRACE(c.button);
    // The count starts again for each button, so c.sure is the result of this tap alone: 1 for the
    // confirm button and 0 for the other two.
    sure = 0;
    TipManager::Instance()->OpenTip(TipType::ChooseTip, "The End", 0, Count(sure));
    GameObject* tip = Child("ChooseTip");
    ASSERT_NE(tip, nullptr);
    // The first pass remembers the object. Later passes must find the same pointer, which shows
    // that closing an untimed dialog hides it and does not destroy it.
    if (!first) first = tip;
    EXPECT_EQ(tip, first) << "built once, then reused";
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(Describe(tip), "The End");
    EXPECT_FALSE(Part(tip, "Panel/Timer")->activeSelf()) << "no waiting time";

    ui.Tap(c.at);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(sure, c.sure);
    EXPECT_EQ(frameTaps, 0) << "the dialog covers the frame";
  }
}

TEST_F(TipManagerTest, AReusedDialogTakesTheNewTextAndActions) {
  int other = 0;
  TipManager::Instance()->OpenTip(TipType::AlertTip, "first", 0, Count(other));
  TipManager::Instance()->OpenTip(TipType::AlertTip, "second", 0, Count(sure));
  GameObject* tip = Child("AlertTip");
  EXPECT_EQ(Describe(tip), "second");
  EXPECT_EQ(Part(tip, "Panel/BtnCancel"), nullptr);
  // The alert's single button is centred, so the tap goes to x = 0 and not to kSure, which is the
  // place of the choice's right-hand button.
  ui.Tap({0, -72});
  EXPECT_EQ(sure, 1);
  EXPECT_EQ(other, 0) << "the first opening's action was replaced";
  EXPECT_FALSE(tip->activeSelf());
}

TEST_F(TipManagerTest, ANoticeStaysTwoSecondsOfRealTimeOrUntilTapped) {
  ui.world.time().SetTimeScale(0);
  TipManager::Instance()->OpenTip(TipType::SimpleTip, "请稍后再试", 0);
  // A Ref becomes empty when its object is destroyed. A raw pointer would dangle after the notice
  // removes itself.
  const engine::Ref<GameObject> timed = Child("SimpleTip");
  ASSERT_TRUE(timed);
  EXPECT_EQ(Describe(timed.get()), "请稍后再试");
  // Two seconds are 120 frames. The notice must still be there after 119 and be gone after 121,
  // which leaves frame 120 open for rounding.
  Frames(119);
  EXPECT_TRUE(timed && timed->activeSelf());
  Frames(2);
  EXPECT_FALSE(timed) << "gone after 2 s of real time, with the game clock stopped";

  TipManager::Instance()->OpenTip(TipType::SimpleTip, "one", 0);
  const engine::Ref<GameObject> a = Child("SimpleTip");
  // Lookup goes by name, so the first notice is renamed. Otherwise the next Child("SimpleTip")
  // could return it again in place of the second.
  a->SetName("tapped");
  TipManager::Instance()->OpenTip(TipType::SimpleTip, "two", 0);
  const engine::Ref<GameObject> b = Child("SimpleTip");
  EXPECT_NE(a, b) << "every notice is a new element";
  ui.Tap(kNotice);  // the newer one lies on top
  EXPECT_FALSE(b);
  EXPECT_TRUE(a);
  EXPECT_EQ(frameTaps, 0);
  ui.Tap({0, 300});
  EXPECT_EQ(frameTaps, 1) << "a notice leaves the rest of the screen to the frame";
}

TEST_F(TipManagerTest, ATimedChoiceLeftUnansweredCancelsAndIsRebuilt) {
  ui.world.time().SetTimeScale(0);
  // This untimed opening builds the dialog with its timer hidden. The timed opening that follows
  // reuses it and has to switch the timer back on.
  TipManager::Instance()->OpenTip(TipType::ChooseTip, "The End", 0);
  TipManager::Instance()->OpenTip(TipType::ChooseTip, "再来一次？", 3, Count(sure), Count(cancel));
  const engine::Ref<GameObject> tip = Child("ChooseTip");
  EXPECT_TRUE(Part(tip.get(), "Panel/Timer")->activeSelf()) << "shown again for a wait";
  // Three seconds are 180 frames: nothing may happen by frame 179, and by frame 181 the cancel
  // action has run once and the dialog is destroyed, so the next opening builds a new one.
  Frames(179);
  EXPECT_EQ(cancel, 0);
  Frames(2);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(sure, 0);
  EXPECT_FALSE(tip);

  TipManager::Instance()->OpenTip(TipType::ChooseTip, "The End", 0, Count(sure));
  GameObject* rebuilt = Child("ChooseTip");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_FALSE(Part(rebuilt, "Panel/Timer")->activeSelf());
}

TEST_F(TipManagerTest, AnsweredOrClosedTimedDialogsRunNothingLater) {
  ui.world.time().SetTimeScale(0);
  TipManager::Instance()->OpenTip(TipType::AlertTip, "a", 1, Count(sure), Count(cancel));
  // Closing runs neither action, so the single confirm counted below comes from the choice opened
  // next.
  ui.Tap(kClose);
  TipManager::Instance()->OpenTip(TipType::ChooseTip, "b", 1, Count(sure), Count(cancel));
  ui.Tap(kSure);
  // 90 frames are 1.5 seconds, past both one-second waits. Both dialogs must still exist, hidden,
  // because an answered dialog is neither cancelled nor destroyed when its time would have run
  // out.
  Frames(90);
  EXPECT_EQ(sure, 1);
  EXPECT_EQ(cancel, 0) << "a hidden dialog is not cancelled when its time runs out";
  EXPECT_NE(Child("AlertTip"), nullptr);
  EXPECT_NE(Child("ChooseTip"), nullptr);
}

TEST_F(TipManagerTest, TheManagerCoversTheCanvasAboveEverythingAndComesBack) {
  TipManager* tips = TipManager::Instance();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->gameObject().name(), "TipManager");
  EXPECT_EQ(tips->gameObject().parent(), ui.root);
  EXPECT_EQ(tips->gameObject().rect().rect(), ui.root->rect().rect());

  ui.Panel("LaterFrame", nullptr, {0, 0}, {640, 1136});
  tips->OpenTip(TipType::AlertTip, "top", 0);
  // Later siblings are drawn on top, so opening a tip must move the manager behind LaterFrame in
  // the child list, to the last place.
  EXPECT_EQ(ui.root->child(ui.root->childCount() - 1), &tips->gameObject());

  const engine::Ref<TipManager> old = tips;
  ui.world.Destroy(&tips->gameObject());
  // Destruction is completed by running a frame; only then is the old manager gone and Instance()
  // has to build a new one, which starts without dialogs.
  ui.Frame();
  ASSERT_TRUE(old.expired());
  TipManager* again = TipManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->gameObject().name(), "TipManager");
  EXPECT_EQ(again->gameObject().childCount(), 0u);
}

}  // namespace
