// The small controls of the templates, each tapped through the real pointer path.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_cache.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "pointer_test_env.hpp"
#include "ui/canvas_button.hpp"
#include "ui/hide_scene_object_script.hpp"
#include "ui/point_button.hpp"
#include "ui/radio_button.hpp"
#include "ui/swap_button.hpp"
#include "ui/tab.hpp"
#include "ui/tab_page_group.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// One control under the pointer at the canvas centre; Tap() taps it and lets a slide finish.
class ControlTest : public ::testing::Test {
 protected:
  // Replaces go with the new panel, so a test that makes several controls in turn destroys the old
  // object first; otherwise both would lie under the pointer.
  template <class T>
  T* Make(const std::string& name = "button") {
    go = env.ui.Panel(name, nullptr, {0, 0}, {120, 120});
    auto* control = go->AddComponent<T>();
    return control;
  }
  void Begin() { env.ui.Frame(); }  // the control hooks its tap before its first frame
  // With framesAfter at 0 no extra frames follow the tap, which lets a test tap again while a
  // slide is still running.
  void Tap(int framesAfter = 0) {
    env.ui.Tap({0, 0});
    env.Frames(framesAfter);
  }
  // The callback keeps a reference to the caller's counter, so it may run only while that variable
  // is in scope.
  CallBack Counter(int& count) {
    return CallBack::Function([&count] { ++count; });
  }

  PointerTestEnv env;
  GameObject* go = nullptr;
};

class PointButtonTest : public ControlTest {
 protected:
  float X() const { return go->rect().localPosition().x; }
  static constexpr int kSlideFrames = 5;  // 0.1 s of tween
};

// For needNum 2 the button takes three slides, ending at x = -40, 0 and -40, and endAction runs on
// the third. curNum then stands at 2, one less than the slides made. For needNum 0 the first slide
// already completes it.
TEST_F(PointButtonTest, ANonLoopingButtonCompletesOnSlideNeedNumPlusOne) {
  for (int needNum : {0, 2}) {
    SCOPED_TRACE("needNum " + std::to_string(needNum));
    auto* button = Make<PointButton>();
    button->moveNum = 40;
    button->needNum = needNum;
    int ends = 0;
    button->endAction = Counter(ends);
    Begin();
    std::vector<float> xs;
    // Checking ends before each slide, and not just after the last, catches a callback that comes
    // one slide early.
    for (int slide = 1; slide <= needNum + 1; ++slide) {
      EXPECT_EQ(ends, 0) << "before slide " << slide;
      Tap(kSlideFrames);
      xs.push_back(X());
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(button->curNum, needNum);
    // isRight starts false: the first tap makes it true and slides left.
    const std::vector<float> expected = needNum == 0 ? std::vector<float>{-40} : std::vector<float>{-40, 0, -40};
    EXPECT_EQ(xs, expected);
    Tap(kSlideFrames);
    EXPECT_EQ(ends, 1) << "a completed button takes no more taps";
    EXPECT_FLOAT_EQ(X(), xs.back());
    // The next pass puts its own button at the same spot, and this button's endAction refers to
    // this pass's ends, so the object goes before either can matter.
    env.ui.world.Destroy(go);
  }
}

TEST_F(PointButtonTest, TapsDuringASlideAreIgnoredAndALoopNeverCompletes) {
  auto* button = Make<PointButton>();
  button->moveNum = 40;
  button->loop = true;
  int ends = 0;
  button->endAction = Counter(ends);
  Begin();
  // Press and release are sent apart from Tap() so that the state is read straight after the
  // release: input is already closed and isRight already flipped while the slide has yet to
  // finish.
  env.ui.Press({0, 0});
  env.ui.Release({0, 0});  // the slide starts at the release
  EXPECT_FALSE(button->isInput);
  EXPECT_TRUE(button->isRight);
  Tap();  // mid-slide
  EXPECT_TRUE(button->isRight) << "not flipped";
  env.Frames(kSlideFrames);
  EXPECT_FLOAT_EQ(X(), -40);
  // After the first slide x is -40; four more give 0, -40, 0, -40. An even number of slides
  // returns to the same place, so one ignored or doubled tap would show up as 0.
  for (int i = 0; i < 4; ++i) Tap(kSlideFrames);
  EXPECT_FLOAT_EQ(X(), -40) << "four more slides, back and forth";
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(button->curNum, 0);

  // Five accepted taps have left isRight true, so this call really changes the value. It runs
  // endAction even though loop is set, and leaves curNum out of it.
  button->SetValue(false);
  EXPECT_FALSE(button->isRight);
  EXPECT_EQ(ends, 1) << "SetValue completes without sliding";
  EXPECT_FLOAT_EQ(X(), -40);
}

class RadioButtonTest : public ControlTest {};

// isTrue starts false, so the first frame shows falseOption and hides trueOption. The first tap
// swaps them and reports true; the second finds the tap already used up and reports nothing.
TEST_F(RadioButtonTest, EachTapFlipsTheOptionsAndOnceTakesOneTap) {
  auto* radio = Make<RadioButton>();
  GameObject* on = env.ui.Panel("on", go, {0, 0}, {10, 10}, false);
  GameObject* off = env.ui.Panel("off", go, {0, 0}, {10, 10}, false);
  radio->trueOption = on;
  radio->falseOption = off;
  radio->once = true;
  std::vector<bool> changes;
  radio->onValueChange = CallBack1<bool>::Function([&](bool v) { changes.push_back(v); });
  Begin();
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  Tap();
  Tap();
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());

  // `once` limits taps only: a call from code still changes the value, swaps the options and
  // reports the change.
  radio->SetValue(false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off->activeSelf());
}

// Two taps are made, one with the gate closed and one with it open. levelClicks ends at 1, so the
// closed gate holds back the object's own handler as well as the toggle, and the toggle joins that
// handler without replacing it.
TEST_F(RadioButtonTest, TapsObeyTheInputGateAndAddToTheObjectsHandlers) {
  auto* radio = Make<RadioButton>();
  int levelClicks = 0;
  UGUIEventListener::Get(go)->onClick =
      UGUIEventListener::VoidDelegate::Function([&](GameObject*) { ++levelClicks; });
  GameController* controller = env.StartGameController();  // also runs the control's start
  controller->isInput = false;
  Tap();
  EXPECT_FALSE(radio->isTrue);
  controller->isInput = true;
  Tap();
  EXPECT_TRUE(radio->isTrue);
  EXPECT_EQ(levelClicks, 1);
}

// A level assigns the click in its Init, before the controls' first frame: the toggle is added
// after that handler, so the level's step comes first, and a handler that closes the input gate
// does not stop the toggle of the same tap. With `once`, the toggle's Clear inside that tap
// leaves the rest of the tap alone and takes all later taps away.
TEST_F(RadioButtonTest, TheToggleRunsAfterTheHandlerTheLevelAssignedBeforeTheFirstFrame) {
  auto* radio = Make<RadioButton>();
  radio->once = true;
  std::vector<bool> seenByLevel;
  UGUIEventListener::Get(go)->onClick = UGUIEventListener::VoidDelegate::Function([&](GameObject*) {
    // Records the value before the toggle has run; the single false in the list is what proves the
    // order of the two handlers.
    seenByLevel.push_back(radio->isTrue);
    GameController::Instance()->isInput = false;
  });
  GameController* controller = env.StartGameController();  // the first frame: the toggle hooks on
  Tap();
  EXPECT_EQ(seenByLevel, std::vector<bool>{false});
  EXPECT_TRUE(radio->isTrue);
  // The level's handler closed the gate during the first tap. It has to be open again here, or the
  // second tap would be stopped by the gate and would say nothing about `once`.
  controller->isInput = true;
  Tap();
  EXPECT_EQ(seenByLevel.size(), 1u);
  EXPECT_TRUE(radio->isTrue);
}

class SwapButtonTest : public ControlTest {
 protected:
  // The sprites are loaded once and kept, since the test compares shared pointers: the list and
  // the expected values must be the same objects.
  void SetUp() override {
    for (const char* name : {"ring", "pot", "bar"})
      sprites.push_back(engine::SpriteImage::Load(std::string(FK_TEST_DIR) + "/fixtures/sprites/" + name + ".svg"));
  }
  std::vector<std::shared_ptr<engine::SpriteImage>> sprites;
};

// With three sprites curFrame starts at 0 and goes to 1, then to 2, where the callback runs. The
// next tap wraps to 0 with loop; without it the count goes on to 3 and 4 while the picture stays
// on the last sprite.
TEST_F(SwapButtonTest, StepsThroughTheSpritesCallingBackOnTheLast) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "looping" : "not looping");
    auto* swap = Make<SwapButton>();
    swap->img = go->AddComponent<engine::Image>();
    swap->img->sprite = sprites[0];
    swap->spriteList = sprites;
    swap->loop = loop;
    int calls = 0;
    swap->call = Counter(calls);
    Begin();
    Tap();
    EXPECT_EQ(swap->img->sprite, sprites[1]);
    EXPECT_EQ(calls, 0);
    Tap();
    EXPECT_EQ(swap->img->sprite, sprites[2]);
    EXPECT_EQ(calls, 1) << "the last sprite";
    Tap();
    EXPECT_EQ(swap->img->sprite, loop ? sprites[0] : sprites[2]);
    EXPECT_EQ(swap->curFrame, loop ? 0 : 3);
    Tap();
    EXPECT_EQ(swap->curFrame, loop ? 1 : 4) << "without a loop the count keeps growing";
    // Neither mode has called again by now: the looping button is only at frame 1 of its second
    // round, and the other has gone past the last index, which it meets just once.
    EXPECT_EQ(calls, 1);
    env.ui.world.Destroy(go);
  }
}

class CanvasButtonTest : public ControlTest {};

// A tap flips the alpha but not isTrue, so three taps give alphas 1, 0, 1 while the callback
// receives false three times. Code listening to onValueChange can't learn from its argument
// whether the button is visible.
TEST_F(CanvasButtonTest, StartsByIsTrueFlipsItsAlphaAndAlwaysReportsIsTrue) {
  auto* button = Make<CanvasButton>();
  int earlierClicks = 0;
  // Assigned before the first frame, as in the radio button test, but with the opposite outcome:
  // this control takes the click over, so the count stays 0 through three taps.
  UGUIEventListener::Get(go)->onClick =
      UGUIEventListener::VoidDelegate::Function([&](GameObject*) { ++earlierClicks; });
  std::vector<bool> changes;
  button->onValueChange = CallBack1<bool>::Function([&](bool v) { changes.push_back(v); });
  Begin();
  // The test adds no CanvasGroup itself; the object must have one, held in the button's canvas
  // field, once the first frame has run.
  auto* group = go->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(button->canvas.get(), group);
  EXPECT_EQ(group->alpha, 0);
  std::vector<float> alphas;
  for (int i = 0; i < 3; ++i) {
    Tap();
    alphas.push_back(group->alpha);
  }
  EXPECT_EQ(alphas, (std::vector<float>{1, 0, 1})) << "taps reach it while invisible too";
  EXPECT_EQ(changes, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(earlierClicks, 0) << "its handler replaced the object's earlier ones";
}

// isTrue set before the first frame makes the button start at alpha 1, so its one tap hides it. If
// a second tap got through, the alpha would be back at 1.
TEST_F(CanvasButtonTest, OnceStopsItsImageTakingTaps) {
  auto* button = Make<CanvasButton>();
  button->isTrue = true;
  button->once = true;
  Begin();
  EXPECT_EQ(button->canvas->alpha, 1);
  Tap();
  EXPECT_EQ(button->canvas->alpha, 0);
  EXPECT_FALSE(go->GetComponent<uitest::Box>()->raycastTarget);
  EXPECT_TRUE(UGUIEventListener::Get(go)->onClick.empty());
  Tap();
  EXPECT_EQ(button->canvas->alpha, 0);
}

class TabTest : public ControlTest {
 protected:
  // Builds a tab with its page and selection mark, and sets isOn and the group before the first
  // frame, when the starting selection is made. The page lies 300 units off the row of tabs, away
  // from the points the test taps.
  Tab* MakeTab(const std::string& name, float x, bool isOn) {
    GameObject* tabObject = env.ui.Panel(name, nullptr, {x, 0}, {100, 60});
    auto* tab = tabObject->AddComponent<Tab>();
    tab->isOn = isOn;
    tab->tabPageGroup = group;
    tab->targetPage = env.ui.Panel(name + "Page", nullptr, {0, -300}, {400, 300}, false);
    tab->selectBackground = env.ui.Panel(name + "Selected", tabObject, {0, 0}, {100, 60}, false);
    return tab;
  }
  // Shown and Hidden are not opposites: a tab whose page is active while its mark is not fails
  // both, so a half-done switch can't pass for either state.
  bool Shown(const Tab* tab) const { return tab->targetPage->activeSelf() && tab->selectBackground->activeSelf(); }
  bool Hidden(const Tab* tab) const { return !tab->targetPage->activeSelf() && !tab->selectBackground->activeSelf(); }

  // env belongs to the base class and is therefore built before this initialiser uses its world.
  TabPageGroup* group = env.ui.world.CreateObject("Tabs")->AddComponent<TabPageGroup>();
};

TEST_F(TabTest, ATapSwitchesPagesAndTheSelectedTabIgnoresTaps) {
  Tab* levels = MakeTab("levels", -100, true);
  Tab* endings = MakeTab("endings", 100, false);
  Begin();
  EXPECT_TRUE(Shown(levels));
  EXPECT_TRUE(Hidden(endings));
  EXPECT_EQ(group->currentSelectTab.get(), levels);
  EXPECT_EQ(group->currentDisplayPage.get(), levels->targetPage.get());

  env.ui.Tap({100, 0});
  EXPECT_TRUE(Shown(endings));
  EXPECT_TRUE(Hidden(levels));
  EXPECT_TRUE(endings->isOn);
  EXPECT_FALSE(levels->isOn);
  EXPECT_EQ(group->currentSelectTab.get(), endings);
  EXPECT_EQ(group->currentDisplayPage.get(), endings->targetPage.get());

  // The selected tab must not toggle itself off, as that would leave no page on display.
  env.ui.Tap({100, 0});
  EXPECT_TRUE(Shown(endings)) << "tapping the selected tab changes nothing";
  EXPECT_EQ(group->currentSelectTab.get(), endings);
  env.ui.Tap({-100, 0});
  EXPECT_TRUE(Shown(levels));
  EXPECT_TRUE(Hidden(endings));
}

// Adding the component does not hide the object by itself; activeSelf stays true until a frame
// runs, and one frame is enough.
TEST(HideSceneObjectScriptTest, HidesItsObjectBeforeItsFirstFrame) {
  engine::World world;
  GameObject* hint = world.CreateObject("hint");
  hint->AddComponent<HideSceneObjectScript>();
  EXPECT_TRUE(hint->activeSelf());
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
