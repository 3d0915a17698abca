// Texts: pixel size from the canvas scale, alignment in the rectangle, wrapping and line spacing,
// every script the game ships, and placement through scaled parents.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/render/text_renderer.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using engine::Text;
using engine::TextAnchor;
using uidraw::GameObject;
using uidraw::Vec2;

constexpr SDL_Color kInk{255, 255, 255, 255};

// The object lives in eng's world, so the returned pointer must not be used after eng is gone.
// Wrapping, line spacing and best fit keep their defaults; callers change them before drawing a
// frame.
Text* AddText(uidraw::HeadlessEngine& eng, GameObject* parent, const std::string& content, Vec2 centre, Vec2 size,
              int fontSize, TextAnchor alignment = TextAnchor::UpperLeft) {
  GameObject* o = eng.world().CreateObject("Text", parent);
  o->rect().anchoredPosition = centre;
  o->rect().sizeDelta = size;
  auto* text = o->AddComponent<Text>();
  text->text = content;
  text->fontSize = fontSize;
  text->alignment = alignment;
  return text;
}

// The ink of a text drawn alone, white on black, in its engine's whole frame.
SDL_Rect Ink(const engine::RgbaImage& frame) {
  // With a tolerance of 100 a pixel counts as ink when its red, green and blue are all at least
  // 155, which leaves out the fainter antialiased edges. A frame without ink gives an empty
  // rectangle.
  return uidraw::InkBounds(frame, kInk, {0, 0, frame.width, frame.height}, 100);
}

TEST(UiDrawText, GlyphsAreRenderedAtTheCanvasPixelSize) {
  int inkHeightAtReference = 0;
  // The third value is the font size after scaling: 40 * 1080 / 640 = 67.5, rounded to 68. The
  // reference screen has to come first, because the second pass compares its ink with the height
  // measured there.
  for (const auto& [width, height, pixelSize] : {std::tuple{640, 1136, 40}, std::tuple{1080, 1920, 68}}) {
    uidraw::HeadlessEngine eng(width, height);
    ASSERT_TRUE(eng.started());
    Text* text = AddText(eng, eng.AddCanvas(), "厨房 Kitchen", {0, 0}, {400, 100}, 40);
    // Keeps the frame's layout the same as the one requested below with a wrap width of 0.
    text->wrap = false;
    const SDL_Rect ink = Ink(eng.Frame());
    engine::TextRenderer& renderer = *eng.canvasRenderer().textRenderer();
    ASSERT_EQ(renderer.renderCount(), 1u);
    renderer.Layout(text->text, pixelSize, 0);  // what the frame laid out: found, not rendered again
    EXPECT_EQ(renderer.renderCount(), 1u) << "not laid out at " << pixelSize << " px";
    if (width == 640) {
      inkHeightAtReference = ink.h;
    } else {
      // The glyphs are rendered at 68 and not 67.5 pixels and ink ends on whole pixels, so the
      // match is only approximate.
      EXPECT_NEAR(ink.h, inkHeightAtReference * 1.6875, 3);
    }
  }
}

struct AlignCase {
  TextAnchor anchor;
  const char* name;
};

class UiDrawTextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(UiDrawTextAlignment, PlacesTheTextInItsRectangle) {
  uidraw::HeadlessEngine eng;
  ASSERT_TRUE(eng.started());
  AddText(eng, eng.AddCanvas(), "Hi 好", {0, 0}, {400, 200}, 40, GetParam().anchor);
  const SDL_Rect ink = Ink(eng.Frame());
  // Without ink the rectangle is all zeros, and the distances below would mean nothing.
  ASSERT_GT(ink.w, 0);
  // Relies on the enumerators running left, centre, right within upper, middle, lower. The sixth,
  // MiddleRight, has value 5: 5 % 3 = 2 is the right column and 5 / 3 = 1 the middle row.
  const int column = static_cast<int>(GetParam().anchor) % 3, row = static_cast<int>(GetParam().anchor) / 3;
  // The box spans x 120..520 and y 468..668 on the 640 x 1136 frame.
  const int left = ink.x - 120, right = 520 - (ink.x + ink.w), top = ink.y - 468, bottom = 668 - (ink.y + ink.h);
  // An edge alignment measures the gap on its own side. Centring compares the two gaps, and their
  // difference is twice the offset, so the limit of 6 allows 3 pixels off centre.
  const int sideways = column == 0 ? left : column == 1 ? left - right : right;
  EXPECT_LE(std::abs(sideways), 6) << "left " << left << ", right " << right;
  // Above and below the ink the font's line box leaves some room.
  const int upright = row == 0 ? top : row == 1 ? top - bottom : bottom;
  EXPECT_LE(std::abs(upright), row == 1 ? 10 : 14) << "top " << top << ", bottom " << bottom;
  // A negative gap would mean that ink sticks out above or below the box.
  EXPECT_GE(std::min(top, bottom), 0);
}

INSTANTIATE_TEST_SUITE_P(
    UiDrawAnchors, UiDrawTextAlignment,
    ::testing::Values(AlignCase{TextAnchor::UpperLeft, "UpperLeft"}, AlignCase{TextAnchor::UpperCenter, "UpperCenter"},
                      AlignCase{TextAnchor::UpperRight, "UpperRight"}, AlignCase{TextAnchor::MiddleLeft, "MiddleLeft"},
                      AlignCase{TextAnchor::MiddleCenter, "MiddleCenter"},
                      AlignCase{TextAnchor::MiddleRight, "MiddleRight"}, AlignCase{TextAnchor::LowerLeft, "LowerLeft"},
                      AlignCase{TextAnchor::LowerCenter, "LowerCenter"}, AlignCase{TextAnchor::LowerRight, "LowerRight"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(UiDrawText, WrapsToTheRectangleAndSpacesLines) {
  struct Case {
    bool wrap;
    float lineSpacing;
    SDL_Rect ink;
  } cases[] = {{true, 1, {}}, {false, 1, {}}, {true, 2, {}}};
  // A new engine for each case keeps earlier texts out of the measured ink. The result is stored
  // in the case itself, so the loop has to take it by reference.
  for (Case& c : cases) {
    uidraw::HeadlessEngine eng;
    ASSERT_TRUE(eng.started());
    Text* text = AddText(eng, eng.AddCanvas(), "Stir the soup until it smells good", {0, 0}, {200, 400}, 30);
    text->wrap = c.wrap;
    text->lineSpacing = c.lineSpacing;
    c.ink = Ink(eng.Frame());
  }
  // The names bind by position, so they must follow the order of the array above.
  const auto& [wrapped, oneLine, spaced] = cases;
  EXPECT_LE(wrapped.ink.w, 200);
  EXPECT_GT(wrapped.ink.h, 3 * 30);  // at least four lines
  EXPECT_GT(oneLine.ink.w, 300);
  EXPECT_LT(oneLine.ink.h, 40);
  // Double spacing widens the gaps between lines but not the lines themselves. Counting a line's
  // ink as roughly one advance, four lines grow from 4 to 7 advances, a factor of 1.75, hence 1.6
  // and not 2.
  EXPECT_GT(spaced.ink.h, wrapped.ink.h * 1.6);
}

TEST(UiDrawText, EveryScriptLeavesInk) {
  for (const char* sample : {"厨房", "こんにちは", "안녕하세요", "Kitchen"}) {
    uidraw::HeadlessEngine eng;
    ASSERT_TRUE(eng.started());
    AddText(eng, eng.AddCanvas(), sample, {0, 0}, {400, 100}, 40);
    const SDL_Rect ink = Ink(eng.Frame());
    // Two full-width glyphs at 40 pixels are about 80 wide, so a width over 60 cannot come from
    // one of them alone.
    EXPECT_GT(ink.w, 60) << sample;
    EXPECT_GT(ink.h, 20) << sample;
  }
}

TEST(UiDrawText, ScaledParentsStretchTheLaidOutText) {
  uidraw::HeadlessEngine eng;
  ASSERT_TRUE(eng.started());
  GameObject* popup = eng.world().CreateObject("Popup", eng.AddCanvas());
  AddText(eng, popup, "Ready 好", {0, 0}, {300, 100}, 30, TextAnchor::MiddleCenter);
  const SDL_Rect normal = Ink(eng.Frame());
  // Set between two frames of the same engine, so the second can reuse the layout of the first.
  // The text is centred in its box and the box on the popup, which is why the ink grows around a
  // fixed centre.
  popup->rect().localScale = {2, 2, 1};
  const SDL_Rect grown = Ink(eng.Frame());
  EXPECT_NEAR(grown.w, 2 * normal.w, 3);
  EXPECT_NEAR(grown.h, 2 * normal.h, 3);
  EXPECT_NEAR(grown.x + grown.w / 2, normal.x + normal.w / 2, 2);  // about the same centre
  EXPECT_EQ(eng.canvasRenderer().textRenderer()->renderCount(), 1u);  // moved, not rendered again
}

}  // namespace

// A hint caption in a longer language must stay inside its box when it may shrink, and only then.
TEST(UiDrawText, BestFitShrinksALongTextIntoItsBox) {
  const std::string longText =
      "Pick up the three-legged stool and the loose leg on the windowsill to mend it, then set it "
      "under the shelf.";
  // The pass without best fit proves that this text really overflows at size 40; otherwise fitting
  // in the second pass would show nothing.
  for (const bool bestFit : {false, true}) {
    uidraw::HeadlessEngine eng;
    ASSERT_TRUE(eng.started());
    // The box spans y 518..618 on the 640 x 1136 frame.
    Text* text = AddText(eng, eng.AddCanvas(), longText, {0, 0}, {400, 100}, 40, TextAnchor::MiddleCenter);
    text->bestFit = bestFit;
    const SDL_Rect ink = Ink(eng.Frame());
    ASSERT_GT(ink.h, 0);
    if (bestFit) {
      EXPECT_GE(ink.y, 518);
      EXPECT_LE(ink.y + ink.h, 618);
      // Staying inside the box is not enough, since a tiny font would manage that too. The ink
      // must still fill more than 60 of the 100 pixels.
      EXPECT_GT(ink.h, 60) << "shrunk far more than it needed";
    } else {
      EXPECT_GT(ink.h, 100) << "the unshrunk text should overflow its box";
    }
  }
}
