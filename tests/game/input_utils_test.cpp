/*
 * Plays scripted pointer gestures on a small UI fixture and checks what the input helpers answer,
 * frame by frame. A probe component asks the questions from inside its own update and stores one
 * record per frame; the fixture drives the gesture and hands those records to the test. The same
 * gesture runs for mouse, touch and other platforms, so the differences between them show up as
 * different answers at the same frame index. The last test leaves the probe aside and compares the
 * hit-test calls over two canvases.
 */
#include "ui/input_utils.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pointer_test_env.hpp"

namespace {

using engine::Vec2;

// Asks the pointer questions from inside a frame's updates, as game code does.
struct InputProbe : engine::Behaviour {
  InputPlatform platform = InputPlatform::Mouse;
  struct Answers {
    bool pressed, held, released, pressed1;
    Vec2 position, position1, delta;
  };
  std::vector<Answers> frames;
  void Update() override {
    // Filled by position, so the order here must match the fields of Answers: swapping two bools
    // or two vectors would still compile and mix up the answers.
    frames.push_back({InputUtils::OnPressed(0, platform), InputUtils::OnHeld(0, platform),
                      InputUtils::OnReleased(0, platform), InputUtils::OnPressed(1, platform),
                      InputUtils::GetTouchPosition(0, platform), InputUtils::GetTouchPosition(1, platform),
                      InputUtils::GetTouchDeltaPosition(0, platform)});
  }
};

class InputUtilsTest : public ::testing::Test {
 protected:
  // Press, move twice, release, then one idle frame; the answers of each of those frames.
  std::vector<InputProbe::Answers> Gesture(InputPlatform platform) {
    probe->platform = platform;
    // A frame before the gesture also makes the probe record an answer; clearing it makes index 0
    // the press, 1 and 2 the moves, 3 the release and 4 the idle frame.
    ui.Frame();
    probe->frames.clear();
    ui.Press({0, 0});
    ui.MoveTo({10, 0});
    ui.MoveTo({30, 0});
    ui.Release({30, 0});
    ui.Frame();
    return probe->frames;
  }
  // Scales a distance only, which suits deltas; positions go through ui.Screen instead.
  float Pixels(float canvasUnits) const { return canvasUnits * ui.canvas->scaleFactor(); }

  // Must stay declared above probe, whose initializer already creates an object in this fixture's
  // world.
  uitest::UiFixture ui;
  InputProbe* probe = ui.world.CreateObject("probe")->AddComponent<InputProbe>();
};

TEST_F(InputUtilsTest, OnAMouseHeldLastsFromPressToReleaseAndPressedOnlyItsFirstFrame) {
  const auto f = Gesture(InputPlatform::Mouse);
  // Stops here on a wrong count, since the checks below index the frames directly.
  ASSERT_EQ(f.size(), 5u);
  const bool pressed[] = {true, false, false, false, false};
  const bool held[] = {true, true, true, false, false};
  const bool released[] = {false, false, false, true, false};
  for (std::size_t i = 0; i < f.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(f[i].pressed, pressed[i]);
    EXPECT_EQ(f[i].held, held[i]);
    EXPECT_EQ(f[i].released, released[i]);
    EXPECT_FALSE(f[i].pressed1) << "only the primary button is tracked";
  }
  EXPECT_EQ(f[4].position, ui.Screen({30, 0})) << "a mouse has a position when no button is down";
  EXPECT_EQ(f[4].position1, ui.Screen({30, 0}));
  EXPECT_FLOAT_EQ(f[1].delta.x, Pixels(10));
  // Delta is per frame, not since the press: 30 - 10 = 20 canvas units.
  EXPECT_FLOAT_EQ(f[2].delta.x, Pixels(20));
  EXPECT_FLOAT_EQ(f[4].delta.x, 0);
}

TEST_F(InputUtilsTest, OnATouchScreenOnlyTheFingerDownExists) {
  const auto f = Gesture(InputPlatform::Touch);
  ASSERT_EQ(f.size(), 5u);
  EXPECT_TRUE(f[0].pressed);
  EXPECT_FALSE(f[0].pressed1) << "one finger down: there is no touch 1";
  EXPECT_FALSE(f[0].held) << "a touch that began is not yet moved or stationary";
  EXPECT_TRUE(f[1].held);
  EXPECT_TRUE(f[3].released);
  EXPECT_EQ(f[3].position, ui.Screen({30, 0})) << "an ending touch is still listed";
  EXPECT_EQ(f[1].position1, Vec2{});
  EXPECT_EQ(f[4].position, Vec2{}) << "no finger down, no touch";
  EXPECT_EQ(f[4].delta, Vec2{});
}

TEST_F(InputUtilsTest, OtherPlatformsAnswerNothing) {
  for (const auto& a : Gesture(InputPlatform::Other)) {
    EXPECT_FALSE(a.pressed || a.held || a.released);
    EXPECT_EQ(a.position, Vec2{});
    EXPECT_EQ(a.delta, Vec2{});
  }
  EXPECT_EQ(InputUtils::Platform(), InputPlatform::Mouse) << "the desktop program";
}

TEST_F(InputUtilsTest, PointerUITagIsTheTagOfTheTopmostElementOfTheFrameManagersCanvas) {
  auto* frames = ui.root->AddComponent<FrameManager>();
  frames->canvas = ui.canvas;
  engine::GameObject* table = ui.Panel("table", nullptr, {0, 0}, {300, 300});
  table->SetTag("Contact");
  ui.Panel("cup", table, {100, 100}, {60, 60});  // untagged, drawn over the table
  // A second canvas, beside the one the frame manager knows, separates "over this canvas" from
  // "over anything".
  engine::GameObject* other = ui.world.CreateObject("OtherCanvas");
  other->AddComponent<engine::Canvas>();
  ui.Panel("badge", other, {0, -400}, {100, 100})->SetTag("Contact");

  struct Case {
    Vec2 at;
    std::optional<std::string> tag;
    bool overThisCanvas, overAny;
  };
  // An untagged element still answers "Untagged", while no element on the manager's canvas gives
  // nullopt. At (0, -400) only the other canvas is hit, so there is no tag although the pointer is
  // over UI.
  for (const Case& c : {Case{{0, 0}, "Contact", true, true}, Case{{100, 100}, "Untagged", true, true},
                        Case{{0, 300}, std::nullopt, false, false}, Case{{0, -400}, std::nullopt, false, true}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
    // The calls without a position depend on where the pointer is, so it has to move there first.
    ui.MoveTo(c.at);
    EXPECT_EQ(InputUtils::PointerUITag(), c.tag);
    EXPECT_EQ(InputUtils::IsPointerOverUIObject(ui.canvas, ui.Screen(c.at)), c.overThisCanvas);
    EXPECT_EQ(InputUtils::IsPointerOverUIObject(ui.Screen(c.at)), c.overAny);
    EXPECT_EQ(InputUtils::IsPointerOverUIObject(), c.overAny);
    EXPECT_EQ(InputUtils::IsPointerOverUIObject(0), c.overAny);
    EXPECT_FALSE(InputUtils::IsPointerOverUIObject(1)) << "only one finger is tracked";
  }
}

}  // namespace
