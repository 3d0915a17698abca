// The three tip dialogs drawn headless over a plain frame at a phone's reference size and at a
// large phone's, saved as PNG next to the test binary (ui_draw/tip_*.png) and probed where their
// pieces must show.

#include <gtest/gtest.h>

#include <string>

#include "../engine/ui_draw_test_support.hpp"
#include "engine/platform/log.hpp"
#include "screens/frame_manager.hpp"
#include "screens/tip_manager.hpp"

namespace {

using uidraw::Hex;

// One dialog to open and photograph. Only the alert row has a wait, 3 seconds, so its picture
// shows the dialog in its waiting state, while the other two are opened with 0.
struct Shot {
  TipType type;
  const char* describe;
  float waitTime;
};

struct WindowSize {
  int width, height;
};

class TipManagerDraw : public ::testing::TestWithParam<WindowSize> {};

TEST_P(TipManagerDraw, EachDialogLooksFinished) {
  const auto [width, height] = GetParam();
  uidraw::HeadlessEngine eng(width, height, FK_ASSETS_DIR);
  ASSERT_TRUE(eng.started());
  engine::GameObject* canvas = eng.AddCanvas();
  canvas->AddComponent<FrameManager>()->canvas = eng.canvas();
  engine::GameObject* frame = eng.Box("MainFrame", canvas, {0, 0}, {640, 1136}, {0.47f, 0.72f, 0.86f, 1});
  eng.Box("Floor", frame, {0, -400}, {640, 336}, {0.55f, 0.38f, 0.25f, 1});

  // Capturing begins after the engine and the scene are built, so the check at the end judges only
  // what opening and drawing the dialogs logs.
  engine::LogCapture log;
  TipManager* tips = TipManager::Instance();
  for (const Shot& shot : {Shot{TipType::ChooseTip, "The End", 0},
                           Shot{TipType::AlertTip, "看完整段视频就能解锁本关提示哦！", 3},
                           Shot{TipType::SimpleTip, "暂时没有可以播放的视频", 0}}) {
    const std::string name(engine::EnumName(shot.type));
    SCOPED_TRACE(name);
    // The manager keeps its dialogs as children, and the one from the previous pass is still open.
    // Hiding them all first leaves a single dialog in each picture, so a probe cannot hit a
    // leftover panel.
    for (std::size_t i = 0; i < tips->gameObject().childCount(); ++i) tips->gameObject().child(i)->SetActive(false);
    tips->OpenTip(shot.type, shot.describe, shot.waitTime);
    const engine::RgbaImage image = eng.Frame();
    EXPECT_TRUE(engine::SavePng(image, uidraw::OutputFile("tip_" + name + "_" + std::to_string(width) + "x" +
                                                          std::to_string(height) + ".png")));

    const SDL_Color ink = Hex(0x6b4226);
    // A notice has no panel, buttons or dimming, so it gets its own probes and skips the rest of
    // the pass.
    if (shot.type == TipType::SimpleTip) {
      EXPECT_TRUE(eng.ColorAt(image, {0, 300}, Hex(0x78b8db), 3)) << "a notice does not dim the screen";
      EXPECT_TRUE(eng.ColorAt(image, {-188, -250}, Hex(0xf7a24b), 8)) << "its badge";
      const SDL_Point topLeft = eng.Pixel({-150, -205});
      // Layout units become pixels through the width alone: 1080 / 640 = 1.6875, so the 370 × 90
      // text area is 624 × 151 pixels and the ink must be wider than 337.5. At 640 the scale is 1.
      const float scale = width / 640.0f;
      const SDL_Rect area{topLeft.x, topLeft.y, int(370 * scale), int(90 * scale)};
      EXPECT_GT(uidraw::InkBounds(image, ink, area, 40).w, 200 * scale) << "its text";
      continue;
    }
    // This point lies near the top edge of the frame, above the panel. Undimmed it would show the
    // frame's own colour, which the notice case expects to find unchanged.
    EXPECT_FALSE(eng.ColorAt(image, {0, 500}, Hex(0x78b8db), 3)) << "the screen behind is dimmed";
    EXPECT_TRUE(eng.ColorAt(image, {-230, 120}, Hex(0xfdf0da), 12)) << "the cream panel";
    // With two buttons the confirm button sits right of the centre. The alert has no cancel
    // button, so its confirm button is in the middle and is probed there.
    EXPECT_TRUE(eng.ColorAt(image, shot.type == TipType::ChooseTip ? engine::Vec2{150, -82} : engine::Vec2{30, -82},
                            Hex(0x66bf4d), 24))
        << "the green confirm button";
    if (shot.type == TipType::ChooseTip) {
      EXPECT_TRUE(eng.ColorAt(image, {-150, -82}, Hex(0xf7923f), 24)) << "the orange cancel button";
    }
    EXPECT_TRUE(eng.ColorAt(image, {236, 184}, Hex(0xf2803e), 24)) << "the close button";
    const SDL_Point topLeft = eng.Pixel({-220, 167});
    const float scale = width / 640.0f;
    const SDL_Rect area{topLeft.x, topLeft.y, int(440 * scale), int(190 * scale)};
    EXPECT_GT(uidraw::InkBounds(image, ink, area, 40).w, 80 * scale) << "the text";
  }
  // The message after << is evaluated only when the check fails, so front() is not reached with an
  // empty list.
  EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
}

INSTANTIATE_TEST_SUITE_P(TipManagerDrawSizes, TipManagerDraw, ::testing::Values(WindowSize{640, 1136}, WindowSize{1080, 1920}),
                         [](const auto& p) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, hence the form 640x1136.
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
