/*
 * Checks the Animator by stepping a world frame by frame and comparing poses, playback state and
 * recorded event calls. Scene builds an inactive object from clips given as JSON text, so a test
 * decides when playback starts by activating it; the template fixture goes through asset files and
 * component JSON instead, which brings in state lists, parameters and transitions. AnimListener
 * records each call as "Method@frame". Frames advance 1/60 s and the first one shows time 0, so
 * clip time t appears in frame 1 + 60t at normal time scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "anim_test_support.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object_template.hpp"
#include "engine/platform/log.hpp"

using animtest::FakeGraphic;
using animtest::Flavour;
using animtest::AnimListener;
using animtest::RunFrames;
using engine::Animator;
using engine::GameObject;
using engine::LogLevel;
using Calls = std::vector<std::string>;

namespace {

// Half a second: the position runs 0 -> 100, events at the start, inside and on the last frame
// (29/60 s written to four decimals must land on frame 29).
constexpr const char* kPour = R"({"length": 0.5, "tracks": [{"path": "", "position.x": [[0, 0], [0.5, 100]]}],
  "events": [{"time": 0, "method": "Ping"}, {"time": 0.1, "method": "Speed", "float": 2.5},
             {"time": 0.25, "method": "Count", "int": 7}, {"time": 0.4833, "method": "Say", "text": "almost"},
             {"time": 0.5, "method": "Taste", "enum": "Sour"}]})";

// An inactive "pot" with a child "lid" that has a graphic; the pot's animator has one state per
// clip, the first being the default.
struct Scene {
  // Must stay the first member: the initializers below create their objects in it, and members are
  // initialized in declaration order.
  engine::World world;
  GameObject* pot = world.CreateObject("pot", nullptr, false);
  GameObject* lid = world.CreateObject("lid", pot);
  FakeGraphic* graphic = lid->AddComponent<FakeGraphic>();
  AnimListener* listener = pot->AddComponent<AnimListener>();
  Animator* anim = pot->AddComponent<Animator>();

  // States are added while the pot is still inactive, so the default state exists by the time a
  // test activates it.
  explicit Scene(std::initializer_list<std::pair<const char*, const char*>> clips) {
    for (const auto& [name, json] : clips) anim->AddState(animtest::Clip(name, json));
  }
  float x() const { return pot->rect().anchoredPosition.x; }
  const Calls& calls() const { return listener->calls; }
};

// Each case plays the same clip and expects the same events, moved by the activation frame and
// stretched by the time scale.
TEST(AnimAnimator, EventsFireOnceEachAtTheirFrames) {
  const struct {
    const char* how;
    long firstFrame;  // activated by a behaviour's Update in this frame; 1: before the first frame
    double timeScale;
  } cases[] = {{"activated before the first frame", 1, 1}, {"activated inside frame 3", 3, 1},
               {"at half time scale", 1, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Scene s({{"pour", kPour}});
    s.world.time().SetTimeScale(c.timeScale);
    if (c.firstFrame > 1) {
      // Activation comes from another object's Update, in the middle of a frame; the pose at time
      // 0 and Ping are still expected in that same frame.
      s.world.CreateObject("driver")->AddComponent<animtest::Driver>()->each = [&] {
        if (s.world.time().frameCount() == c.firstFrame) s.pot->SetActive(true);
      };
    } else {
      s.pot->SetActive(true);
    }
    // World frames per second of clip time: 60 normally, 120 at half time scale, where Speed at
    // 0.1 s is due in frame 1 + 12 = 13.
    const double framesPerClipSecond = 60 / c.timeScale;
    auto at = [&](const char* method, double t) {
      // The parentheses matter: "@" has to join the std::string first, as two character pointers
      // cannot be added.
      return method + ("@" + std::to_string(c.firstFrame + std::lround(t * framesPerClipSecond)));
    };
    // The clip lasts 30 frames at normal scale, so the loop runs 15 frames past its end and also
    // checks that the last pose is held.
    for (long frame = 1; frame <= c.firstFrame + 45 / c.timeScale; ++frame) {
      RunFrames(s.world);
      if (frame < c.firstFrame) continue;
      const double t = std::min(0.5, (frame - c.firstFrame) / framesPerClipSecond);
      ASSERT_NEAR(s.x(), 100 * t / 0.5, 1e-3) << "frame " << frame;
    }
    EXPECT_EQ(s.calls(), (Calls{at("Ping", 0), at("Speed", 0.1), at("Count", 0.25), at("Say", 29 / 60.0),
                                at("Taste", 0.5)}));
    EXPECT_FLOAT_EQ(s.listener->speed, 2.5f);
    EXPECT_EQ(s.listener->count, 7);
    EXPECT_EQ(s.listener->said, "almost");
    EXPECT_EQ(s.listener->flavour, Flavour::Sour) << "enumeration arguments travel by name";
    // A finished clip stays current: playback has stopped, but the time rests at 1 and the clip
    // name is kept.
    EXPECT_FALSE(s.anim->IsPlaying());
    EXPECT_DOUBLE_EQ(s.anim->normalizedTime(), 1);
    EXPECT_EQ(s.anim->CurrentClipName(), "pour");
  }
}

// Play with a start time followed by Update(0) has to show the pose without a frame passing. No
// frame has run yet, so the calls are recorded at frame 0. Activation alone fires nothing:
// starting at 0.5, half of 0.5 s, yields Count but no Ping.
TEST(AnimAnimator, UpdateZeroAppliesThePoseAtOnce) {
  const struct {
    float normalizedTime;
    float x;
    Calls calls;
  } cases[] = {{0, 0, {"Ping@0"}}, {0.5f, 50, {"Count@0"}}, {1, 100, {"Taste@0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.normalizedTime);
    Scene s({{"pour", kPour}});
    s.pot->SetActive(true);
    // A value the clip never produces, so that even the case expecting 0 proves that the pose was
    // written.
    s.pot->rect().anchoredPosition.x = -1;
    s.anim->Play("pour", -1, c.normalizedTime);
    s.anim->Update(0);
    EXPECT_FLOAT_EQ(s.x(), c.x) << "applied without waiting for a frame";
    EXPECT_EQ(s.calls(), c.calls) << "the events at the start time, and only those";
    s.anim->Update(0);
    EXPECT_EQ(s.calls(), c.calls) << "not twice";
    RunFrames(s.world);
    // One frame is 1/30 of the clip, or 3.33 units: 50 becomes 53.33, while a clip already at its
    // end stays at 100.
    EXPECT_NEAR(s.x(), std::min(100.f, c.x + 100 / 30.f), 1e-3) << "the shown pose moves on with the next frame";
  }
}

TEST(AnimAnimator, EveryPropertyFollowsItsCurve) {
  // The curves cover the animator's own object and a child reached by path. Most run linearly over
  // one second, so half time gives the midpoint; keys marked "constant" hold their value instead.
  Scene s({{"all", R"({"length": 1, "tracks": [
    {"path": "", "scale.x": [[0, 1], [1, 3]], "scale.y": [[0, 1], [1, 0]], "size.x": [[0, 100], [1, 200]], "size.y": [[0, 40, "constant"], [1, 80]]},
    {"path": "lid", "position.x": [[0, 0], [1, 100]], "position.y": [[0, 0, "constant"], [1, 100]],
     "position.z": [[0, 0], [1, -10]], "rotation": [[0, 0], [1, 90]], "scale": [[0, 1], [1, 2]],
     "color.r": [[0, 1], [1, 0]], "alpha": [[0, 1], [1, 0.5]], "sprite": [[0, "Sprites/a"], [0.4, "Sprites/b"]]}]})"}});
  s.pot->SetActive(true);
  s.anim->Update(0.5f);
  // References, not copies, so the checks after the second Update read the new values.
  const engine::RectTransform& p = s.pot->rect();
  const engine::RectTransform& l = s.lid->rect();
  const struct {
    const char* what;
    float actual, expected;
  } cases[] = {
      {"pot scale.x", p.localScale.x, 2},     {"pot scale.y", p.localScale.y, 0.5f},
      {"pot size.x", p.sizeDelta.x, 150},     {"pot size.y held", p.sizeDelta.y, 40},
      {"lid position.x", l.anchoredPosition.x, 50}, {"lid position.y held", l.anchoredPosition.y, 0},
      {"lid z", l.localZ, -5},                {"lid rotation", l.localEulerAngles.z, 45},
      {"lid scale.x", l.localScale.x, 1.5f},  {"lid scale.y", l.localScale.y, 1.5f},
      {"lid red", s.graphic->color.r, 0.5f},  {"lid green untouched", s.graphic->color.g, 1},
      {"lid alpha", s.graphic->color.a, 0.75f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4) << c.what;
  // The sprite changes at 0.4 s, so the second one is already shown at 0.5 s.
  EXPECT_EQ(s.graphic->sprite, "Sprites/b");
  s.anim->Update(0.5f);
  EXPECT_FLOAT_EQ(l.anchoredPosition.y, 100) << "a constant key jumps at the next key";
  EXPECT_FLOAT_EQ(p.sizeDelta.y, 80);
}

TEST(AnimAnimator, ActiveCurveShowsAndHidesAnObject) {
  // The curve hides the child and not the animator's own object, so playback goes on and can show
  // the child again.
  Scene s({{"peek", R"({"length": 0.5, "tracks": [{"path": "lid", "active": [[0, false], [0.25, true], [0.4, false]]}]})"}});
  s.pot->SetActive(true);
  std::string shown;  // one character per frame
  for (int frame = 1; frame <= 31; ++frame) {
    RunFrames(s.world);
    shown += s.lid->activeSelf() ? '#' : '.';
  }
  // Frame 1 shows t = 0; t = 0.25 is frame 16 and t = 0.4 frame 25.
  EXPECT_EQ(shown, std::string(15, '.') + std::string(9, '#') + std::string(7, '.'));
}

TEST(AnimAnimator, LoopingClipFiresEventsOncePerLoop) {
  // The track names no path and, as with an empty one, moves the animator's own object. One loop
  // of 0.25 s takes 15 frames.
  Scene s({{"spin", R"({"length": 0.25, "loop": true, "tracks": [{"position.x": [[0, 0], [0.25, 100]]}],
    "events": [{"time": 0, "method": "Ping"}, {"time": 0.1, "method": "Count", "int": 1},
               {"time": 0.25, "method": "Say", "text": "lap"}]})"}});
  s.pot->SetActive(true);
  RunFrames(s.world, 19);  // t = 0.3 s
  // 0.3 s is 0.05 s into the second loop, a fifth of its length, hence 20 out of 100.
  EXPECT_NEAR(s.x(), 20, 1e-3) << "the pose wraps into the second loop";
  RunFrames(s.world, 42);  // frames 1..61 cover four whole loops
  Calls pings, counts, says;
  // Sorted by first letter because the end of one loop and the start of the next share a frame:
  // Say and Ping both come in frame 16, and their order is not part of this test.
  for (const std::string& c : s.calls()) (c[0] == 'P' ? pings : c[0] == 'C' ? counts : says).push_back(c);
  EXPECT_EQ(pings, (Calls{"Ping@1", "Ping@16", "Ping@31", "Ping@46", "Ping@61"}));
  EXPECT_EQ(counts, (Calls{"Count@7", "Count@22", "Count@37", "Count@52"}));
  EXPECT_EQ(says, (Calls{"Say@16", "Say@31", "Say@46", "Say@61"}));
  EXPECT_TRUE(s.anim->IsPlaying());
  // Normalized time keeps counting across loops: frame 61 is at 1 s, which is 4 lengths of 0.25 s.
  EXPECT_NEAR(s.anim->normalizedTime(), 4, 1e-6);
}

// Disabling the component and deactivating the object must behave alike: the pose freezes, no
// event fires, and switching back on starts over instead of resuming.
TEST(AnimAnimator, StoppedAnimatorHoldsItsPoseAndRestartsFromTheStart) {
  const struct {
    const char* how;
    std::function<void(Scene&, bool)> setOn;
  } cases[] = {{"disabled", [](Scene& s, bool on) { s.anim->SetEnabled(on); }},
               {"deactivated", [](Scene& s, bool on) { s.pot->SetActive(on); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Scene s({{"pour", kPour}});
    s.pot->SetActive(true);
    // Frame 10 is at 0.15 s: Ping and Speed have fired and x is 30. Count, due in frame 16, would
    // show up below if time went on.
    RunFrames(s.world, 10);
    c.setOn(s, false);
    const float held = s.x();
    RunFrames(s.world, 30);
    EXPECT_FLOAT_EQ(s.x(), held);
    EXPECT_EQ(s.calls(), (Calls{"Ping@1", "Speed@7"})) << "no time passes";
    EXPECT_FALSE(s.anim->IsPlaying());
    s.anim->Update(0.25f);
    EXPECT_FLOAT_EQ(s.x(), held) << "not even when asked";

    c.setOn(s, true);
    RunFrames(s.world);
    EXPECT_FLOAT_EQ(s.x(), 0);
    // 10 frames of playing and 30 of standing still put the restart in frame 41.
    EXPECT_EQ(s.calls().back(), "Ping@41") << "the default state starts again from its beginning";
  }
}

TEST(AnimAnimator, EventHandlersMayInterruptThePlayback) {
  // Ping and Count share a frame: once Ping's handler has stopped or restarted the playback,
  // the interrupted playback's Count must not follow.
  const char* clip = R"({"length": 0.5, "tracks": [{"position.x": [[0, 0], [0.5, 100]]}],
    "events": [{"time": 0, "method": "Say", "text": "start"}, {"time": 0.25, "method": "Ping"},
               {"time": 0.25, "method": "Count", "int": 1}]})";
  const struct {
    const char* how;
    std::function<void(Scene&)> onPing;
    Calls calls;
    float x;  // after frame 20
  } cases[] = {
      {"restart", [](Scene& s) { s.anim->Play("c"); s.anim->Update(0); }, {"Say@1", "Ping@16", "Say@16"}, 100 / 30.f * 4},
      {"disable", [](Scene& s) { s.anim->SetEnabled(false); }, {"Say@1", "Ping@16"}, 50},
      {"deactivate", [](Scene& s) { s.pot->SetActive(false); }, {"Say@1", "Ping@16"}, 50},
      // Destroying waits for the end of the frame: the object still gets that frame's events.
      {"destroy", [](Scene& s) { s.world.Destroy(s.pot); }, {"Say@1", "Ping@16", "Count@16"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Scene s({{"c", clip}});
    Calls calls;
    s.listener->onCall = [&](const std::string& method) {
      // Copied on each call because the destroy case removes the listener before the results are
      // compared.
      calls = s.listener->calls;
      if (method == "Ping") c.onPing(s);
    };
    s.pot->SetActive(true);
    // This reference becomes empty once the object is destroyed, which tells the check below
    // whether there is still a position to read.
    engine::Ref<GameObject> pot = s.pot;
    RunFrames(s.world, 20);
    EXPECT_EQ(calls, c.calls);
    if (pot) {
      EXPECT_NEAR(s.x(), c.x, 1e-3);
    }
  }
}

struct AnimAnimatorTemplate : ::testing::Test {
  animtest::AssetsFolder assets;
  engine::World world;

  // Takes the JSON text of the components that follow the listener. Returns null if the template
  // does not parse, so tests assert the result before using it. The name "goods" reappears in the
  // expected warnings.
  GameObject* Build(const std::string& components) {
    auto tmpl = engine::Templates::Parse("goods", R"({"name": "goods", "components": [{"type": "AnimListener"}, )" +
                                                      components + "]}");
    return tmpl ? engine::Templates::Instantiate(*tmpl, nullptr, world) : nullptr;
  }
};

TEST_F(AnimAnimatorTemplate, TransitionsFollowATruthParameter) {
  assets.Write("Anims/Goods/idle.anim.json", R"({"length": 0.5, "loop": true, "tracks": [{"scale": [[0, 1]]}],
    "events": [{"time": 0, "method": "Say", "text": "idle"}]})");
  assets.Write("Anims/Goods/glow.anim.json", R"({"length": 0.5, "loop": true, "tracks": [{"scale": [[0, 1.2]]}],
    "events": [{"time": 0, "method": "Say", "text": "glow"}]})");
  // The transition to glow has no "from" and so applies in any state; the way back applies only in
  // glow and waits for the parameter to be false.
  GameObject* goods = Build(R"({"type": "Animator", "states": ["Anims/Goods/idle", "Anims/Goods/glow"],
    "defaultState": "idle", "parameters": {"trigger": false},
    "transitions": [{"to": "glow", "when": "trigger"}, {"from": "glow", "to": "idle", "when": "trigger", "equals": false}]})");
  ASSERT_NE(goods, nullptr);
  auto* anim = goods->GetComponent<Animator>();
  auto* listener = goods->GetComponent<AnimListener>();
  ASSERT_NE(anim, nullptr);

  RunFrames(world, 5);
  EXPECT_EQ(anim->CurrentStateName(), "idle");
  EXPECT_FALSE(anim->GetBool("trigger"));
  anim->SetBool("trigger", true);
  RunFrames(world);
  EXPECT_EQ(anim->CurrentStateName(), "glow") << "switches at the next animation step";
  EXPECT_FLOAT_EQ(goods->rect().localScale.x, 1.2f);
  EXPECT_EQ(listener->calls.back(), "Say@6");
  // Glow starts in frame 6, so frame 46 is 40 / 60 s into a clip of 0.5 s, about 1.33 lengths. If
  // the transition restarted glow at each step, the time would stay near 0.
  RunFrames(world, 40);
  EXPECT_EQ(anim->CurrentStateName(), "glow");
  EXPECT_GT(anim->normalizedTime(), 1) << "an any-state transition does not restart its own target";
  anim->SetBool("trigger", false);
  RunFrames(world);
  EXPECT_EQ(anim->CurrentStateName(), "idle");
  EXPECT_EQ(listener->said, "idle");

  engine::LogCapture logs;
  // An unknown name must be reported and must not create a parameter, so reading it back gives
  // false.
  anim->SetBool("trigers", true);
  EXPECT_TRUE(logs.contains(LogLevel::Warning, "Animator on 'goods': SetBool('trigers'): no such parameter"));
  EXPECT_FALSE(anim->GetBool("trigers"));
}

TEST_F(AnimAnimatorTemplate, MissingClipIsReportedAndTheAnimatorKeepsWorking) {
  assets.Write("Anims/Test/wave.anim.json", R"({"length": 0.5, "loop": true,
    "events": [{"time": 0, "method": "Ping"}, {"time": 0.25, "method": "Nobody"}]})");
  // Capturing starts before Build, because the missing clip is reported while the template's
  // states are read, before any frame runs.
  engine::LogCapture logs;
  GameObject* goods = Build(R"({"type": "Animator", "states": ["Anims/Test/missing", "Anims/Test/wave"],
    "defaultState": "wave"})");
  ASSERT_NE(goods, nullptr);
  EXPECT_TRUE(logs.contains(LogLevel::Warning, "field 'states': no animation clip 'Anims/Test/missing'"));
  auto* anim = goods->GetComponent<Animator>();
  auto* listener = goods->GetComponent<AnimListener>();

  RunFrames(world, 40);
  EXPECT_EQ(anim->CurrentClipName(), "wave");
  EXPECT_EQ(listener->calls, (Calls{"Ping@1", "Ping@31"}));
  const auto noReceiver = std::count_if(logs.entries().begin(), logs.entries().end(), [](const auto& e) {
    return e.text.find("clip 'wave' calls 'Nobody', but no component of the object has that method") != std::string::npos;
  });
  EXPECT_EQ(noReceiver, 1) << "reported once, though crossed twice";

  // A state whose clip is missing still exists and can be entered; it just has nothing to play.
  anim->Play("missing");
  RunFrames(world, 3);
  EXPECT_EQ(anim->CurrentStateName(), "missing");
  EXPECT_EQ(anim->CurrentClipName(), "") << "plays nothing";
  EXPECT_FALSE(anim->IsPlaying());
  anim->Play("unknown");
  EXPECT_TRUE(logs.contains(LogLevel::Warning, "Animator on 'goods': Play('unknown'): no such state"));
  // Asking for an unknown state leaves the current one in place.
  EXPECT_EQ(anim->CurrentStateName(), "missing");
  anim->Play("wave", 0);
  RunFrames(world);
  // 40 + 3 frames have passed, so wave starts over in frame 44.
  EXPECT_EQ(listener->calls.back(), "Ping@44");
}

}  // namespace
