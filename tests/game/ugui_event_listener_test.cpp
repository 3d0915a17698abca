/*
 * Checks how pointer events on an object reach the callbacks of its listener, together with the
 * click sound, the input gate and the long-press clock. Most tests put one listener on a panel,
 * send taps or drags through the real input path and read back counters, a log of calls or the
 * audio state. A click has to pass the gate before it makes a sound or calls its handler, whereas
 * a long press is timed from the press and does not ask the gate. The long-press tests use their
 * own coarse frames so that hold times come out exact.
 */
#include "levelplay/ugui_event_listener.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "engine/platform/log.hpp"
#include "pointer_test_env.hpp"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;
using Listener = UGUIEventListener;

class UGUIEventListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.ShipClip("ding");
    // The pot is centred on the canvas and reaches 100 units to each side. Taps at {0, 0} hit it,
    // and the drag test relies on that edge.
    pot = env.ui.Panel("pot", nullptr, {0, 0}, {200, 200});
    listener = Listener::Get(pot);
  }
  // Counts clicks and the object they name.
  void CountClicks() {
    listener->onClick = Listener::VoidDelegate::Function([this](GameObject* go) {
      ++clicks;
      clickedObject = go;
    });
  }
  // Without an audio manager the answer is false, so the negative checks also hold when no sound
  // was ever asked for.
  bool SoundPlaying() {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->IsSoundPlaying();
  }

  PointerTestEnv env;
  GameObject* pot = nullptr;
  Listener* listener = nullptr;
  int clicks = 0;
  GameObject* clickedObject = nullptr;
};

TEST_F(UGUIEventListenerTest, ATapFiresTheClickSoundAndCallsBackWithTheListenersObject) {
  GameObject* lid = env.ui.Panel("lid", pot, {0, 0}, {50, 50});  // no listener: the tap bubbles to the pot
  EXPECT_EQ(Listener::Get(pot, AudioSoundType::ding), listener) << "one listener per object";
  CountClicks();
  env.ui.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickedObject, pot);
  EXPECT_TRUE(SoundPlaying());
  EXPECT_EQ(lid->GetComponent<Listener>(), nullptr);
}

TEST_F(UGUIEventListenerTest, GetWithNoSoundKeepsTheSoundSetBefore) {
  Listener::Get(pot, AudioSoundType::ding);
  // Getting a listener without a sound, or with None, leaves the earlier choice alone; only a real
  // sound such as mao replaces it. A plain Get is therefore harmless on an object set up
  // elsewhere.
  EXPECT_EQ(Listener::Get(pot)->m_AudioType, AudioSoundType::ding);
  EXPECT_EQ(Listener::Get(pot, AudioSoundType::None)->m_AudioType, AudioSoundType::ding);
  EXPECT_EQ(Listener::Get(pot, AudioSoundType::mao)->m_AudioType, AudioSoundType::mao);
  engine::LogCapture log;
  // A null object is reported as an error and gives a null listener, so the result must be checked
  // before use when the object may be missing.
  EXPECT_EQ(Listener::Get(nullptr), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no object to listen to"));
}

TEST_F(UGUIEventListenerTest, TheClosedInputGateDropsClicksSilentlyButNotLongPresses) {
  GameController* controller = env.StartGameController();
  Listener::Get(pot, AudioSoundType::ding);
  CountClicks();
  int longPresses = 0;
  listener->onLongPress = Listener::VoidDelegate::Function([&](GameObject*) { ++longPresses; });

  controller->isInput = false;
  env.ui.Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(SoundPlaying());
  env.ui.Press({0, 0});
  // The press is held past the one-second limit with the gate still closed. The long press fires,
  // but the click made by the release is dropped.
  env.Frames(70);
  EXPECT_EQ(longPresses, 1) << "the long press does not ask the gate";
  env.ui.Release({0, 0});
  EXPECT_EQ(clicks, 0) << "the click after it still does";

  controller->isInput = true;
  env.ui.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(SoundPlaying());
}

TEST_F(UGUIEventListenerTest, AHandlerMayClearOrReplaceItsOwnCallbackWhileItRuns) {
  std::vector<std::string> calls;
  // The handler assigns to the very delegate that is running it, so the listener must keep the
  // running function alive until it returns. Three taps give two calls: the first installs the
  // second, the second clears the callback, and the third finds nothing.
  listener->onClick = Listener::VoidDelegate::Function([&](GameObject*) {
    calls.push_back("first");
    listener->onClick = Listener::VoidDelegate::Function([&](GameObject*) {
      calls.push_back("second");
      listener->onClick = nullptr;  // used once: no more taps
    });
  });
  for (int i = 0; i < 3; ++i) env.ui.Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(UGUIEventListenerTest, HandlersOfDestroyedOwnersAreSkippedAndMakeNoSound) {
  struct Owner : engine::Behaviour {
    int clicks = 0;
    void OnClick(GameObject*) { ++clicks; }
  };
  GameObject* level = env.ui.world.CreateObject("level");
  auto* owner = level->AddComponent<Owner>();
  Listener::Get(pot, AudioSoundType::ding)->onClick = Listener::VoidDelegate::Method(owner, &Owner::OnClick);
  env.ui.Tap({0, 0});
  ASSERT_EQ(owner->clicks, 1);
  // The first tap started the sound. It is stopped here so that a sound heard at the end could
  // only come from the tap after the owner's destruction.
  AudioManager::Instance()->StopSound();

  env.ui.world.Destroy(level);
  // The frame completes the destruction. From here on owner dangles and must not be read, so the
  // sound is what the test looks at.
  env.ui.Frame();
  env.ui.Tap({0, 0});
  EXPECT_FALSE(SoundPlaying());
}

TEST_F(UGUIEventListenerTest, PressReleaseHoverAndDragArePassedOn) {
  std::vector<std::string> log;
  // The label is copied into each callback while the log is shared by reference, so all handlers
  // write to one list and their relative order can be compared.
  auto withObject = [&](const char* what) {
    return Listener::VoidDelegateDrag::Function([&log, what](GameObject* go, const PointerEventData& e) {
      log.push_back(std::string(what) + ":" + go->name() + (e.dragging ? " dragging" : ""));
    });
  };
  listener->onDown = withObject("down");
  listener->onDragStart = withObject("dragStart");
  listener->onDrag = withObject("drag");
  listener->onDragEnd = withObject("dragEnd");
  listener->onEnter = Listener::voidDelegateEvent::Function([&](const PointerEventData&) { log.push_back("enter"); });
  listener->onUp = Listener::voidDelegateEvent::Function([&](const PointerEventData&) { log.push_back("up"); });
  listener->onExit = Listener::VoidDelegate::Function([&](GameObject* go) { log.push_back("exit:" + go->name()); });
  CountClicks();

  // The moves end at x = 80, 160 and 240, and the pot's edge is at 100. The second move therefore
  // gives the exit before its drag call, and the drag goes on outside until the release, where up
  // comes before dragEnd.
  env.ui.Drag({0, 0}, {240, 0}, 3);  // leaves the pot on the second move
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down:pot", "dragStart:pot dragging", "drag:pot dragging",
                                           "exit:pot", "drag:pot dragging", "drag:pot dragging", "up",
                                           "dragEnd:pot dragging"}));
  EXPECT_EQ(clicks, 0) << "a drag is not a tap";
  EXPECT_TRUE(listener->isUp);
  // The release sets the recorded press time back to zero, which stops the long-press clock.
  EXPECT_EQ(listener->time, 0);
}

// Frames of a quarter second: the hold lengths below are exact.
class UGUIEventListenerLongPressTest : public UGUIEventListenerTest {
 protected:
  // A quarter is exact in binary, so adding frames gives whole seconds without rounding and the
  // limit itself can be tested.
  void Frame() { env.ui.world.RunFrame(0.25); }
  void Press() {
    // The pointer event is only queued by the injection; the frame that follows delivers it, and
    // the hold is counted from that frame.
    engine::Input::Get().InjectPointerDown(env.ui.Screen({0, 0}));
    Frame();
  }
  void Release() {
    engine::Input::Get().InjectPointerUp(env.ui.Screen({0, 0}));
    Frame();
  }
  // Runs seconds / 0.25 frames: Hold(1.0) is four and Hold(1.25) is five.
  void Hold(double seconds) {
    for (double held = 0; held < seconds; held += 0.25) Frame();
  }
  int longPresses = 0;
};

TEST_F(UGUIEventListenerLongPressTest, FiresOncePerPressAfterMoreThanASecond) {
  listener->onLongPress = Listener::VoidDelegate::Function([&](GameObject* go) {
    EXPECT_EQ(go, pot);
    ++longPresses;
  });
  CountClicks();
  Press();
  EXPECT_FALSE(listener->isUp);
  // The listener stores the press moment in real time since startup, cut to float, and measures
  // the hold against it.
  EXPECT_EQ(listener->time, static_cast<float>(env.ui.world.time().realtimeSinceStartup()));
  Hold(1.0);
  EXPECT_EQ(longPresses, 0) << "exactly one second is not more than one";
  Hold(0.25);
  EXPECT_EQ(longPresses, 1);
  Hold(3);
  EXPECT_EQ(longPresses, 1) << "once per press";
  Release();
  EXPECT_EQ(clicks, 1) << "the release over the object is still a tap";

  Press();
  Hold(1.25);
  EXPECT_EQ(longPresses, 2) << "a new press can fire again";
  Release();
}

TEST_F(UGUIEventListenerLongPressTest, NothingWithoutAHandlerAndAReleaseStopsTheClock) {
  Press();
  Hold(2);
  EXPECT_FALSE(listener->isUp) << "no handler: the press just goes on";
  // The handler arrives when the press is already more than two seconds old. The release comes in
  // the very next frame, so this old press must not fire it.
  listener->onLongPress = Listener::VoidDelegate::Function([&](GameObject*) { ++longPresses; });
  Release();
  Press();
  // Each hold is 0.75 seconds, 1.5 together. A clock that was not restarted by the second press
  // would pass one second and fire.
  Hold(0.75);
  Release();
  Press();
  Hold(0.75);
  EXPECT_EQ(longPresses, 0) << "two short presses do not add up";
  Release();
}

}  // namespace
