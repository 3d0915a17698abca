// Scripted animations driven by real clips (tests/fixtures/anims/) through the frame loop. The
// fixture scene (tests/fixtures/Prefabs/anim_event) has "pour", whose clip moves it from x 0 to
// x 60 in six frames with StartEvent at 0, Event1 at frame 3 and EndEvent at frame 6, hiding
// "kettle" at the start and showing "bowl" at the end. Each drawn frame is recorded as drawn.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "audio_test_env.hpp"
#include "core/game_controller.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/file_system.hpp"
#include "game_data_test_support.hpp"
#include "levelplay/my_anim_event.hpp"

namespace {

using engine::GameObject;

constexpr int kEndFrame = 6;

// The state as it stood in the Draw phase of one frame. Comparing it with the live fields after
// the frame shows what changed before the draw and what changed after it.
struct Drawn {
  bool isInput;
  bool bowlShown;
  int ends;
  bool animating;
  float x;
};

struct MyAnimEventTest : ::testing::Test {
  GameDataTestEnv env{GameDataTestEnv::Assets::Shipped};
  engine::World world;
  GameController* controller = world.CreateObject("GameController")->AddComponent<GameController>();
  GameObject* scene = nullptr;
  GameObject *pour = nullptr, *kettle = nullptr, *bowl = nullptr;
  MyAnimEvent* ev = nullptr;
  engine::Animator* anim = nullptr;
  int ends = 0, event1s = 0;
  std::vector<Drawn> drawn;

  void SetUp() override {
    // The root has to be set before the load, and the cache emptied, so that the template is read
    // from the fixtures and not taken from an earlier load.
    engine::Resources::SetRoot(FK_TEST_DIR "/fixtures");  // the env puts the previous root back
    engine::Templates::ClearCache();
    const auto tmpl = engine::Templates::Load("Prefabs/anim_event");
    ASSERT_NE(tmpl, nullptr);
    scene = engine::Templates::Instantiate(*tmpl, nullptr, world);
    pour = scene->Find("pour");
    kettle = scene->Find("kettle");
    bowl = scene->Find("bowl");
    ev = pour->GetComponent<MyAnimEvent>();
    anim = pour->GetComponent<engine::Animator>();
    ev->onEndEvent = CallBack::Function([this] { ++ends; });
    ev->onEvent1 = CallBack::Function([this] { ++event1s; });
    // Recording happens inside the frame, so work done after the draw shows up in the next record,
    // while the live fields already have it.
    world.AddSystem(engine::FramePhase::Draw, [this] {
      drawn.push_back({controller->isInput, bowl->activeSelf(), ends, anim->enabled(), X()});
    });
    // This frame also puts a first entry into drawn, so Frames has something to answer with from
    // the start.
    world.RunFrame(1.0 / 60);  // the controller's start
  }
  void TearDown() override { engine::Templates::ClearCache(); }

  float X() const { return pour->rect().anchoredPosition.x; }
  // Runs frames and answers what the last one drew.
  Drawn Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
    return drawn.back();
  }
};

TEST_F(MyAnimEventTest, TheGateClosesAtTheStartAndOpensOnceTheEndFrameIsDrawn) {
  ASSERT_EQ(ev->startHideGo.size(), 1u);
  // Play fires the event at time 0 itself: the gate is closed and the kettle hidden before a frame
  // has run.
  ev->Play();
  EXPECT_TRUE(pour->activeSelf());
  EXPECT_FALSE(controller->isInput);
  EXPECT_FALSE(kettle->activeSelf());
  EXPECT_FLOAT_EQ(X(), 0) << "the first pose is applied at once";

  // Frames 1 to 5, up to the one before the end; Event1 at frame 3 falls within them.
  for (int frame = 1; frame < kEndFrame; ++frame) {
    SCOPED_TRACE(frame);
    const Drawn d = Frames(1);
    EXPECT_FALSE(d.isInput);
    EXPECT_FALSE(d.bowlShown);
    EXPECT_EQ(d.ends, 0);
  }
  EXPECT_EQ(event1s, 1);

  const Drawn end = Frames(1);
  EXPECT_TRUE(end.bowlShown) << "endShowGo is drawn in the end frame itself";
  EXPECT_FLOAT_EQ(end.x, 60);
  EXPECT_TRUE(end.animating);
  EXPECT_FALSE(end.isInput);
  EXPECT_EQ(end.ends, 0) << "onEndEvent waits for the end frame to be drawn";
  // The record of this same frame still has the gate closed. It opens, the callback runs and the
  // animator stops once the draw is over.
  EXPECT_TRUE(controller->isInput);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->enabled());

  const Drawn later = Frames(30);
  EXPECT_EQ(later.ends, 1);
  EXPECT_TRUE(later.isInput);
  EXPECT_EQ(event1s, 1);
}

TEST_F(MyAnimEventTest, TheStartEventDecidesWhetherTapsWorkWhileItRuns) {
  struct Case {
    const char* clip;
    bool isInput;
  };
  for (const Case c : {Case{"pour", false}, Case{"pour_open", true}}) {
    SCOPED_TRACE(c.clip);
    // Play starts the state named here, so one object can run both clips in turn.
    anim->defaultState = c.clip;
    ev->Play();
    EXPECT_EQ(anim->CurrentStateName(), c.clip);
    EXPECT_EQ(Frames(3).isInput, c.isInput);
    // Three and six frames make nine. The end frame is the sixth, and since the gate opens after
    // its draw, the records show it open from the seventh on.
    EXPECT_TRUE(Frames(kEndFrame).isInput);
  }
  EXPECT_EQ(ends, 2);
}

TEST_F(MyAnimEventTest, TheEndStateDecidesWhetherTheObjectStaysOnItsLastPose) {
  struct Case {
    MyAnimEndState endState;
    bool shown;
  };
  for (const Case c : {Case{MyAnimEndState::show, true}, Case{MyAnimEndState::hide, false}}) {
    SCOPED_TRACE(engine::EnumName(c.endState));
    ev->endState = c.endState;
    ev->Play();
    // Ten frames past the end leave time for the end state to act and would show a pose that
    // drifts from x 60.
    Frames(kEndFrame + 10);
    EXPECT_EQ(pour->activeSelf(), c.shown);
    EXPECT_FLOAT_EQ(X(), 60);

    // Merely activating it again shows the last pose: only Play runs it again.
    ev->Hide();
    pour->SetActive(true);
    EXPECT_FLOAT_EQ(Frames(10).x, 60);
    EXPECT_TRUE(controller->isInput);
    ev->Play();
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(controller->isInput);
    // The end is handled within the sixth frame, after its draw, so the Hide that follows comes
    // too late to drop it.
    Frames(kEndFrame);
    ev->Hide();
  }
  // Two plays for each of the two end states; activating the object again adds no end.
  EXPECT_EQ(ends, 4);
}

TEST_F(MyAnimEventTest, AnAnimatorSwitchedOffOnTheTemplateWaitsForPlay) {
  // With the animator off, activating the object runs no events, so the gate stays open. Play has
  // to switch the animator on again for the end to come.
  anim->SetEnabled(false);
  pour->SetActive(true);
  EXPECT_FALSE(Frames(10).animating);
  EXPECT_TRUE(controller->isInput);
  EXPECT_EQ(ends, 0);
  ev->Play();
  Frames(kEndFrame);
  EXPECT_EQ(ends, 1);
}

TEST_F(MyAnimEventTest, HidingBeforeTheEndFrameIsDrawnDropsTheEnd) {
  bool hideAtEnd = true;
  // The bowl becomes active through the end event, so it serves as the sign that the event has
  // run. The system holds a reference to the local hideAtEnd, so the world may run frames only
  // while this test body does.
  world.AddSystem(engine::FramePhase::Triggers, [&] {
    if (hideAtEnd && bowl->activeSelf()) ev->Hide();  // after the end event, before the draw
  });
  ev->Play();
  Frames(kEndFrame + 5);
  EXPECT_FALSE(pour->activeSelf());
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(controller->isInput) << "the gate keeps its value when the end is dropped";

  hideAtEnd = false;
  // The first run left the bowl showing; it is hidden so that the second run starts from the same
  // state.
  bowl->SetActive(false);
  ev->Play();
  Frames(kEndFrame);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(controller->isInput);
}

TEST_F(MyAnimEventTest, AnEndCallbackMayReplaceItselfOrHideItsOwnAnimation) {
  int second = 0;
  // The callback assigns to the very member it is being called from, so the running function has
  // to survive its own replacement. The inner one then hides the animation from within its end,
  // and the gate must open all the same.
  ev->onEndEvent = CallBack::Bind(ev, [&] {
    ++ends;
    ev->onEndEvent = CallBack::Bind(ev, [&] {
      ++second;
      ev->Hide();
    });
  });
  ev->Play();
  Frames(kEndFrame);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(second, 0) << "the replacement waits for the next end";
  ev->Play();
  Frames(kEndFrame + 10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(pour->activeSelf());
  EXPECT_TRUE(controller->isInput);
}

TEST(MyAnimEventSounds, LoopedOrNotEachSoundFiresOnceOnTheSharedSource) {
  AudioTestEnv env;
  for (const char* effect : {"ding", "luoshui"}) env.ShipClip(effect, 0.5);
  const auto text = engine::fs::ReadAllText(FK_TEST_DIR "/fixtures/anims/pour_sounds.anim.json");
  ASSERT_TRUE(text);
  const auto clip = engine::AnimationClip::Parse("pour_sounds", *text);
  ASSERT_NE(clip, nullptr);

  // Created inactive so that adding the animator and its clip does not start anything before Play.
  GameObject* go = env.world->CreateObject("pour", nullptr, /*active=*/false);
  go->AddComponent<engine::Animator>()->AddState(clip);
  auto* ev = go->AddComponent<MyAnimEvent>();
  ev->needLoopSoundList = {AudioSoundType::ding};
  ev->Play();
  AudioManager* audio = AudioManager::Instance();
  EXPECT_TRUE(audio->IsSoundPlaying());
  EXPECT_EQ(audio->tempAudioParent->childCount(), 0u) << "nothing plays outside the shared source";
  // By now a looping ding would still be heard, so silence shows that needLoopSoundList changed
  // nothing.
  env.Frames(40);
  EXPECT_FALSE(audio->IsSoundPlaying()) << "the loop request has no effect";
}

}  // namespace

namespace {

// A clip of `frames` frames that closes the gate on frame 1 (the earliest a chained clip may)
// and ends on its last frame.
std::shared_ptr<engine::AnimationClip> ChainedClip(int frames) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "chained";
  clip->length = frames / 60.0;
  // The end event sits exactly at the clip's length: for 8 frames, the start is at 1/60 s and the
  // end at 8/60 s.
  clip->events = {{1 / 60.0, "StartEvent", {}}, {clip->length, "EndEvent", {}}};
  return clip;
}

TEST_F(MyAnimEventTest, AnAnimationShownByTheEndTakesTheGateOverWithoutATapGettingIn) {
  // The bowl is what the first animation shows at its end. Nobody calls Play on it, so its clip
  // starts through the activation alone.
  auto* next = bowl->AddComponent<engine::Animator>();
  next->AddState(ChainedClip(8));
  auto* nextEvent = bowl->AddComponent<MyAnimEvent>();
  int nextEnds = 0;
  nextEvent->onEndEvent = CallBack::Function([&] { ++nextEnds; });

  ev->Play();
  // Thirty is a cap: six frames of the first clip and about eight of the second fit well within
  // it.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    // Leaves before the check, because the frame that ends the second clip also opens the gate.
    if (nextEnds > 0) break;
    EXPECT_FALSE(controller->isInput) << "frame " << frame << ": the gate opened between the two animations";
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(nextEnds, 1);
  EXPECT_TRUE(controller->isInput) << "the last animation's end opens the gate";
}

}  // namespace
