// Frames are drawn only when something on the canvases changed, or when asked for; an idle
// screen costs no drawing. Counted in drawn frames, not timed.

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using engine::Color;

class EngineRedraw : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(eng.started()); }
  // How many of the next `frames` frames were drawn.
  unsigned long long DrawnIn(int frames) {
    const auto before = eng.world().drawnFrames();
    for (int i = 0; i < frames; ++i) eng.engine().Frame();
    return eng.world().drawnFrames() - before;
  }
  uidraw::HeadlessEngine eng;
  engine::GameObject* canvas = eng.AddCanvas();
  engine::GameObject* box = eng.Box("Box", canvas, {0, 0}, {100, 100}, Color{1, 0, 0, 1});
};

TEST_F(EngineRedraw, IdleFramesAreNotDrawn) {
  EXPECT_EQ(DrawnIn(1), 1u);
  EXPECT_EQ(DrawnIn(30), 0u);
  // What was drawn last is still what the frame shows.
  EXPECT_TRUE(eng.ColorAt(*engine::ReadRenderedPixels(eng.renderer()), {0, 0}, {255, 0, 0, 255}));
}

TEST_F(EngineRedraw, EveryVisibleChangeDrawsOnce) {
  DrawnIn(1);
  auto* label = eng.world().CreateObject("Label", canvas)->AddComponent<engine::Text>();
  EXPECT_EQ(DrawnIn(3), 1u) << "an object appearing";
  const std::function<void()> changes[] = {
      [&] { box->GetComponent<engine::Image>()->color = Color{0, 0, 1, 1}; },
      [&] { box->rect().anchoredPosition = {10, 0}; },
      [&] { box->rect().sizeDelta = {50, 50}; },
      [&] { label->text = "Hello"; },
      [&] { label->fontSize = 30; },
      [&] { box->SetActive(false); },
      [&] { eng.engine().RequestRedraw(); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    EXPECT_EQ(DrawnIn(3), 1u) << "change " << i;
  }
}

TEST_F(EngineRedraw, DrawEveryFrameAndDrawingOff) {
  DrawnIn(1);
  eng.engine().SetDrawEveryFrame(true);
  EXPECT_EQ(DrawnIn(5), 5u);
  eng.world().SetDrawing(false);  // a script between screenshots: still drawn, for timing
  EXPECT_EQ(DrawnIn(5), 5u);
  eng.engine().SetDrawEveryFrame(false);
  box->rect().anchoredPosition = {10, 0};
  EXPECT_EQ(DrawnIn(5), 0u);
}

}  // namespace
