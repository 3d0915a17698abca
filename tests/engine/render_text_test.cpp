/*
 * Checks text from line breaking to pixels on screen. Wrapping is tested with a made-up width
 * function, so those results don't depend on a font. The rendering tests open the default font,
 * lay out or draw text in a black frame and measure the lit pixels. TextRenderer caches what it
 * lays out, and renderCount() tells a cached answer from a new rendering. Draw takes its wrap
 * width and placement from the quad it is given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/font.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/text_renderer.hpp"
#include "render_test_support.hpp"

namespace {
using engine::HorizontalAlign;
using engine::PixelQuad;
using engine::VerticalAlign;

// Ten pixels a character, whatever the script.
int MonospaceWidth(std::string_view utf8) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per character.
  // "厨" has three bytes but counts once, so it is 10 pixels wide.
  return 10 * int(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct WrapCase {
  const char* text;
  int width;
  std::vector<std::string> lines;

  // gtest finds this by its name and argument type and uses it to print the parameter. Newlines
  // are written as \n to keep the description on one line.
  friend void PrintTo(const WrapCase& c, std::ostream* out) {
    std::string text = c.text;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "\\n");
    *out << '"' << text << "\" in " << c.width << " px";
  }
};

class RenderTextLayout : public ::testing::TestWithParam<WrapCase> {};

TEST_P(RenderTextLayout, BreaksWhereTheScriptAllows) {
  EXPECT_EQ(engine::WrapText(GetParam().text, GetParam().width, MonospaceWidth), GetParam().lines);
}

// A line may fill the width exactly: at 70, "line one" needs 80 and breaks, while "one two" needs
// just 70 and fits. The space at a break is dropped. Where a mark may not start a line, the
// character before it moves down too: at 20, "你好" would fit, but "，" would then begin the next
// line, so "好，" goes there together.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderTextLayout,
    ::testing::Values(WrapCase{"hello world", 200, {"hello world"}},
                      WrapCase{"hello world", 60, {"hello", "world"}},
                      WrapCase{"line one two", 70, {"line", "one two"}},
                      WrapCase{"abcdefghij", 40, {"abcd", "efgh", "ij"}},        // too long: split anywhere
                      WrapCase{"厨房里有五十个", 30, {"厨房里", "有五十", "个"}},  // CJK: between any two
                      WrapCase{"你好，世界", 20, {"你", "好，", "世界"}},          // no line starts with "，"
                      WrapCase{"「你好」", 20, {"「你", "好」"}},                  // nor ends with "「"
                      WrapCase{"こんにちは", 30, {"こんに", "ちは"}},
                      WrapCase{"ダメ！", 20, {"ダ", "メ！"}},                      // nor with "！"
                      WrapCase{"わかった。", 30, {"わかっ", "た。"}},              // nor with small kana
                      WrapCase{"スーパー", 30, {"スー", "パー"}},                  // nor with the long-vowel mark
                      WrapCase{"（例）です", 30, {"（例）", "です"}},
                      WrapCase{"냄비에 물을 넣으세요", 50, {"냄비에", "물을", "넣으세요"}},  // Korean: at spaces only
                      WrapCase{"빈 냄비에 불을 켜면 안 돼요!", 60, {"빈 냄비에", "불을 켜면", "안 돼요!"}},
                      WrapCase{"안녕하세요", 30, {"안녕하", "세요"}},              // a word wider than the line
                      WrapCase{"Cook 料理", 60, {"Cook 料", "理"}},
                      WrapCase{"one\ntwo three", 0, {"one", "two three"}},       // no width: newlines only
                      WrapCase{"a\n\nb", 100, {"a", "", "b"}}));

class RenderText : public render_test::HeadlessFrame {
 protected:
  void SetUp() override {
    // Comes first because the TextRenderer below is built on the renderer that this opens.
    HeadlessFrame::SetUp();
    font = engine::Font::OpenDefault();
    ASSERT_NE(font, nullptr);
    text.emplace(renderer(), *font);
  }

  // The smallest rectangle holding every lit pixel of the frame.
  static SDL_Rect Ink(const engine::RgbaImage& frame) {
    // The limits start inside out, so the first lit pixel sets all four, and maxX still at -1
    // means that none was found. Just red and green are looked at, so text measured here must be
    // drawn in one of those. Both ends count: pixels 10 to 12 give a width of 3.
    int minX = frame.width, minY = frame.height, maxX = -1, maxY = -1;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.Get(x, y).r > 64 || frame.Get(x, y).g > 64) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    return maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
  }

  std::unique_ptr<engine::Font> font;
  // Declared after font, so it is destroyed before the font it was built with; the display in the
  // base class goes last.
  std::optional<engine::TextRenderer> text;
};

TEST_F(RenderText, DefaultFontCoversEveryScriptTheGameUses) {
  EXPECT_EQ(font->file(), std::string(engine::kDefaultFontPath));
  TTF_Font* face = font->AtPixelSize(24);
  ASSERT_NE(face, nullptr);
  // Samples plain and accented Latin, Chinese, both kinds of kana, Hangul and full-width
  // punctuation.
  for (char32_t c : {U'K', U'é', U'厨', U'房', U'こ', U'カ', U'한', U'，'})
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << "U+" << std::hex << uint32_t(c);
}

TEST(RenderTextFont, FindsTheFontFileInSubfolders) {
  render_test::ScratchFolder folder;
  // An empty file will do, since the search goes by name and nothing opens it as a font.
  const std::string file = folder.Write("deep/er/wqy-microhei.ttc", "");
  const std::filesystem::path root = std::filesystem::path(file).parent_path().parent_path().parent_path();
  // The first root doesn't exist, so the search must skip it without failing and go on to the
  // next.
  EXPECT_EQ(engine::FindFontFile("wqy-microhei.ttc", {root / "absent", root}), file);
  EXPECT_EQ(engine::FindFontFile("other.ttc", {root}), std::nullopt);
}

TEST_F(RenderText, MixedScriptsRenderAndWrapIntoMoreLinesWhenNarrower) {
  const std::string line = "五十个厨房 Fifty Kitchens こんにちは 안녕하세요";
  // A width of 0 means no wrapping, so the whole text stays on one line.
  const engine::TextBlock* wide = text->Layout(line, 28, 0);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->lineCount, 1);
  // Copied out so that the comparisons below don't depend on the first block after another Layout
  // call.
  const int wideWidth = wide->width, wideHeight = wide->height;

  const engine::TextBlock* narrow = text->Layout(line, 28, 200);
  ASSERT_NE(narrow, nullptr);
  EXPECT_GE(narrow->lineCount, 3);
  EXPECT_LE(narrow->width, 200);
  EXPECT_LT(narrow->width, wideWidth);
  EXPECT_GT(narrow->height, 2 * wideHeight);

  engine::TextStyle style{.pixelSize = 28};
  ASSERT_TRUE(text->Draw(line, style, PixelQuad::FromRect({20, 20, 200, 400}), kRed));
  const auto frame = Frame();
  const SDL_Rect ink = Ink(frame);
  EXPECT_GT(ink.h, 2 * wideHeight);
  // The box ends at 20 + 200 = 220, and one more pixel is allowed for a soft edge.
  EXPECT_LE(ink.x + ink.w, 221);
  int lit = 0, tintedRight = 0;
  for (int y = ink.y; y < ink.y + ink.h; ++y)
    for (int x = ink.x; x < ink.x + ink.w; ++x)
      if (const SDL_Color c = frame.Get(x, y); c.r > 64) ++lit, tintedRight += c.g < 8 && c.b < 8;
  // Keeps the equality below from passing on a nearly empty frame.
  EXPECT_GT(lit, 500);
  EXPECT_EQ(tintedRight, lit);  // white glyphs, tinted red
}

TEST_F(RenderText, IdenticalRequestsShareOneTextureAndColourCostsNothing) {
  const engine::TextBlock* first = text->Layout("厨房 Kitchen", 24, 300, HorizontalAlign::Center);
  ASSERT_NE(first, nullptr);
  SDL_Texture* texture = first->texture;
  const engine::TextBlock* again = text->Layout("厨房 Kitchen", 24, 300, HorizontalAlign::Center);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->texture, texture);
  EXPECT_EQ(text->renderCount(), 1u);

  // The boxes are 300 wide like the Layout calls above, so both draws must find the cached block.
  // Colour is applied while drawing and is no part of what the cache compares.
  const engine::TextStyle style{.pixelSize = 24, .horizontal = HorizontalAlign::Center};
  text->Draw("厨房 Kitchen", style, PixelQuad::FromRect({0, 0, 300, 50}), kRed);
  text->Draw("厨房 Kitchen", style, PixelQuad::FromRect({0, 100, 300, 50}), kGreen);
  EXPECT_EQ(text->renderCount(), 1u);

  EXPECT_NE(text->Layout("厨房 Kitchen", 25, 300, HorizontalAlign::Center), nullptr);  // a new size is new
  EXPECT_EQ(text->renderCount(), 2u);
}

TEST_F(RenderText, CacheDropsTheLeastRecentlyUsed) {
  // Room for two blocks. A and B are rendered, the second A is a hit and leaves B as the oldest,
  // and C is the third rendering and pushes B out.
  engine::TextRenderer small(renderer(), *font, 2);
  for (const char* t : {"A", "B", "A", "C"}) ASSERT_NE(small.Layout(t, 20, 0), nullptr);
  EXPECT_EQ(small.cachedCount(), 2u);
  EXPECT_EQ(small.renderCount(), 3u);
  small.Layout("A", 20, 0);  // still cached: used after B
  EXPECT_EQ(small.renderCount(), 3u);
  small.Layout("B", 20, 0);  // was dropped
  EXPECT_EQ(small.renderCount(), 4u);
}

struct AlignCase {
  HorizontalAlign horizontal;
  VerticalAlign vertical;
  float expectedX;  // where the ink's centre should be, as a fraction of the box
  float expectedY;

  friend void PrintTo(const AlignCase& c, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order of the enumerators.
    static constexpr const char* kAcross[] = {"left", "centre", "right"};
    static constexpr const char* kDown[] = {"top", "middle", "bottom"};
    *out << kAcross[int(c.horizontal)] << " " << kDown[int(c.vertical)];
  }
};

// RenderText is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RenderTextAlign : public RenderText, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(RenderTextAlign, PlacesTheTextInItsBox) {
  const SDL_FRect box{100, 100, 300, 200};
  const engine::TextStyle style{.pixelSize = 40, .horizontal = GetParam().horizontal, .vertical = GetParam().vertical};
  ASSERT_TRUE(text->Draw("Hi 厨", style, PixelQuad::FromRect(box), kGreen));
  const SDL_Rect ink = Ink(Frame());
  ASSERT_GT(ink.w, 0);
  // The expected centre shares out the free space, box minus ink, by the case's fraction. Ink 100
  // wide in the box from 100 to 400 has its centre at 150 for 0, at 250 for 0.5 and at 350 for 1.
  const float centreX = ink.x + ink.w / 2.0f, centreY = ink.y + ink.h / 2.0f;
  // Tolerances cover the glyphs' side bearings and the space above and below the letters.
  EXPECT_NEAR(centreX, box.x + (box.w - ink.w) * GetParam().expectedX + ink.w / 2.0f, 6);
  EXPECT_NEAR(centreY, box.y + (box.h - ink.h) * GetParam().expectedY + ink.h / 2.0f, 12);
}

INSTANTIATE_TEST_SUITE_P(Corners, RenderTextAlign,
                         ::testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
                                           AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                                           AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1}));

TEST_F(RenderText, TurnedBoxTurnsTheText) {
  // A box turned a quarter clockwise: its top edge runs down the screen.
  PixelQuad box;
  // The first corner is the text's top left, so the lines start at (300, 100) and read downwards,
  // with 400 pixels of length and 50 of height.
  box.corners = {{{300, 100}, {300, 500}, {250, 500}, {250, 100}}};
  ASSERT_TRUE(text->Draw("Fifty Kitchens", {.pixelSize = 32}, box, kGreen));
  const SDL_Rect ink = Ink(Frame());
  EXPECT_GE(ink.x, 250);
  EXPECT_LE(ink.x + ink.w, 301);
  // Level text would be wider than tall, so this fails if the box is placed but the glyphs aren't
  // turned.
  EXPECT_GT(ink.h, 3 * ink.w);
  // The text starts at the box's first corner, so its ink begins within 10 pixels of y 100.
  EXPECT_LT(ink.y, 110);
}

}  // namespace
