/*
 * Checks the path from a JSON recipe to a finished word picture: colours and recipes are parsed,
 * styles are merged into pictures, text is drawn with a font and the image is written as PNG.
 * Parsing and UTF-8 tests need no font, while the tests on the WordArtRender fixture share one
 * font face and are skipped when it cannot be loaded. Rendering is judged by properties of the
 * pixels, such as clear margins, solid areas and exact sizes, so no reference images are kept. The
 * recipe file in the tools folder is also compared with the full set of expected sprite names.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "wordart/color.hpp"
#include "wordart/font_face.hpp"
#include "wordart/png_writer.hpp"
#include "wordart/recipe_reader.hpp"
#include "wordart/renderer.hpp"
#include "wordart/utf8.hpp"

namespace {

// The result points into the book, so the book must outlive it and its pictures must not change
// meanwhile. Null means that no picture has this sprite name.
const wordart::Picture* Find(const wordart::RecipeBook& book, const std::string& sprite) {
  for (const auto& p : book.pictures)
    if (p.sprite == sprite) return &p;
  return nullptr;
}

// Joins the problems into one text for failure messages, so a failed check shows what the parser
// complained about.
std::string AllProblems(const wordart::RecipeBook& book) {
  std::string all;
  for (const auto& p : book.problems) all += p + "\n";
  return all;
}

TEST(WordArtColor, ReadsHexWithAndWithoutAlpha) {
  // Each pair of hex digits is one channel: 80 is 128. Without a fourth pair the colour is fully
  // opaque, 255.
  EXPECT_EQ(wordart::ParseColor("#ff8000"), (wordart::Color{255, 128, 0, 255}));
  EXPECT_EQ(wordart::ParseColor("#0a0B0c80"), (wordart::Color{10, 11, 12, 128}));
  for (const char* bad : {"", "ff8000", "#ff800", "#ff8000f", "#gg0000", "red"}) EXPECT_FALSE(wordart::ParseColor(bad)) << bad;
}

TEST(WordArtRecipes, ExpandsEachLanguageOverItsStyle) {
  wordart::RecipeBook book = wordart::ParseRecipes(R"({
    "font": "/fonts/face.ttf",
    "styles": {"button": {"fontSize": 40, "outline": "#112233", "outlineWidth": 4, "size": [300, 100],
                          "box": {"fill": "#ffcc00", "radius": 30, "depth": 6}}},
    "pictures": [
      {"sprite": "Langs/{lang}_ks", "style": "button", "fontSize": 36, "box": {"radius": 12},
       "texts": {"ch": "开始游戏", "en": "Start"}},
      {"sprite": "Langs/en_plain", "texts": {"en": "Two\nlines"}, "box": null}
    ]})");
  ASSERT_TRUE(book.problems.empty()) << AllProblems(book);
  EXPECT_EQ(book.fontFile, "/fonts/face.ttf");
  // The first entry makes one picture for each of its two texts, with {lang} replaced by the
  // language code, and the second entry makes one more.
  ASSERT_EQ(book.pictures.size(), 3u);

  const wordart::Picture* ch = Find(book, "Langs/ch_ks");
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->language, "ch");
  EXPECT_EQ(ch->text, "开始游戏");
  // Values are layered: the named style comes first and the picture's own keys go over it, so 36
  // replaces 40 while the outline width of 4 is kept.
  EXPECT_EQ(ch->style.fontSize, 36);  // the picture's own key wins
  EXPECT_EQ(ch->style.outlineWidth, 4);
  EXPECT_EQ(ch->style.width, 300);
  ASSERT_TRUE(ch->style.box);
  EXPECT_EQ(ch->style.box->radius, 12);  // box keys merge over the style's box
  EXPECT_EQ(ch->style.box->depth, 6);
  EXPECT_EQ(ch->style.box->fill, (wordart::Color{255, 204, 0, 255}));
  ASSERT_NE(Find(book, "Langs/en_ks"), nullptr);
  EXPECT_EQ(Find(book, "Langs/en_ks")->text, "Start");

  const wordart::Picture* plain = Find(book, "Langs/en_plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->text, "Two\nlines");
  // A null box is accepted and means that the picture has none.
  EXPECT_FALSE(plain->style.box);
}

TEST(WordArtRecipes, ReportsEachBadPictureAndKeepsTheOthers) {
  // Each case is added to a book that already holds one good picture. This shows that a fault
  // yields exactly one problem and leaves the neighbour alone. An unknown key is the one fault
  // here that does not cost the picture.
  struct Case {
    const char* picture;
    const char* problem;  // part of the one problem expected
    bool kept;
  };
  const Case cases[] = {
      {R"({"sprite": "Langs/{lang}_a", "style": "nope", "texts": {"en": "A"}})", "no style named \"nope\"", false},
      {R"({"sprite": "Langs/{lang}_a", "fill": "#12345", "texts": {"en": "A"}})", "fill", false},
      {R"({"sprite": "Langs/{lang}_a", "box": {"radius": -1}, "texts": {"en": "A"}})", "box.radius", false},
      {R"({"sprite": "Langs/{lang}_a", "fontSize": 2, "texts": {"en": "A"}})", "fontSize", false},
      {R"({"sprite": "Langs/a", "texts": {"en": "A", "jp": "エー"}})", "{lang}", false},
      {R"({"sprite": "Langs/{lang}_a", "texts": {"en": ""}})", "texts.en", false},
      {R"({"sprite": "Langs/{lang}_a", "texts": {}})", "texts", false},
      {R"({"sprite": "../{lang}_a", "texts": {"en": "A"}})", "relative path", false},
      {R"({"texts": {"en": "A"}})", "sprite", false},
      {R"({"sprite": "Langs/{lang}_good", "texts": {"en": "Again"}})", "made twice", false},
      {R"({"sprite": "Langs/{lang}_a", "colour": "#ffffff", "texts": {"en": "A"}})", "unknown key \"colour\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    wordart::RecipeBook book = wordart::ParseRecipes(
        std::string(R"({"pictures": [{"sprite": "Langs/{lang}_good", "texts": {"en": "Good"}}, )") + c.picture + "]}");
    ASSERT_EQ(book.problems.size(), 1u) << AllProblems(book);
    EXPECT_NE(book.problems[0].find(c.problem), std::string::npos) << book.problems[0];
    EXPECT_NE(Find(book, "Langs/en_good"), nullptr);
    // The faulty entry would have become Langs/en_a if accepted. The "made twice" case instead
    // resolves to Langs/en_good, which is already taken, and the first picture keeps the name.
    EXPECT_EQ(Find(book, "Langs/en_a") != nullptr, c.kept);
  }
  EXPECT_FALSE(wordart::ParseRecipes("{not json").problems.empty());
}

class WordArtRender : public testing::Test {
 protected:
  // Opens the font once for the whole suite, as a raw pointer that TearDownTestSuite deletes. If
  // the file is not found or cannot be opened, face_ stays null.
  static void SetUpTestSuite() {
    if (auto file = wordart::FindFontFile("wqy-microhei.ttc")) {
      std::string error;
      face_ = wordart::FontFace::Open(*file, error).release();
    }
  }
  static void TearDownTestSuite() {
    delete face_;
    face_ = nullptr;
  }
  // Skipping here keeps the test body from running, which matters because Render and the glyph
  // check dereference face_ without testing it.
  void SetUp() override {
    if (!face_) GTEST_SKIP() << "the game's font (fonts-wqy-microhei) is not installed";
  }

  static wordart::Rendered Render(const std::string& text, const wordart::Style& style) {
    return wordart::RenderPicture(wordart::Picture{"Langs/en_test", "en", text, style}, *face_);
  }

  // Any alpha above zero counts as ink, so faint smoothed edges are included and a margin must be
  // completely clear to pass.
  static bool ColumnHasInk(const wordart::Image& image, int x) {
    for (int y = 0; y < image.height; ++y)
      if (image.alpha(x, y) > 0) return true;
    return false;
  }
  static bool RowHasInk(const wordart::Image& image, int y) {
    for (int x = 0; x < image.width; ++x)
      if (image.alpha(x, y) > 0) return true;
    return false;
  }

  static inline wordart::FontFace* face_ = nullptr;
};

TEST_F(WordArtRender, FittedPictureIsTheInkPlusPadding) {
  wordart::Style style;
  style.fontSize = 48;
  style.outlineWidth = 4;
  style.outline = {0, 0, 255};
  style.paddingX = 6;
  style.paddingY = 3;
  wordart::Rendered r = Render("Kitchen", style);
  // No width or height is set, so the image takes its size from the drawn text and the font size
  // stays at the requested 48.
  ASSERT_TRUE(r.image) << r.problem;
  const wordart::Image& img = *r.image;
  EXPECT_EQ(r.fontSize, 48);
  // Tight: the padding is clear and the ink starts right after it on every side.
  for (int i = 0; i < style.paddingX; ++i) {
    EXPECT_FALSE(ColumnHasInk(img, i));
    EXPECT_FALSE(ColumnHasInk(img, img.width - 1 - i));
  }
  for (int i = 0; i < style.paddingY; ++i) {
    EXPECT_FALSE(RowHasInk(img, i));
    EXPECT_FALSE(RowHasInk(img, img.height - 1 - i));
  }
  // The loops above show that the margins are clear; these checks show that they are no wider than
  // asked, since ink must touch the next column or row on each side.
  EXPECT_TRUE(ColumnHasInk(img, style.paddingX));
  EXPECT_TRUE(ColumnHasInk(img, img.width - 1 - style.paddingX));
  EXPECT_TRUE(RowHasInk(img, style.paddingY));
  EXPECT_TRUE(RowHasInk(img, img.height - 1 - style.paddingY));
  EXPECT_GT(img.width, 3 * img.height / 2);  // a word laid out on one line

  // The outline is under the edge of the letters, the fill inside them: both colours show.
  bool blue = false, white = false;
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    // Partly transparent pixels lie on smoothed edges and may hold mixed colours, so just the
    // fully opaque ones are searched for pure blue and white. The white comes from the style's
    // default fill.
    if (img.rgba[i + 3] != 255) continue;
    blue = blue || (img.rgba[i] == 0 && img.rgba[i + 2] == 255);
    white = white || (img.rgba[i] == 255 && img.rgba[i + 1] == 255 && img.rgba[i + 2] == 255);
  }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(white);

  // A second line and a shadow both make room for themselves.
  wordart::Rendered twoLines = Render("Kitchen\nKitchen", style);
  ASSERT_TRUE(twoLines.image);
  EXPECT_EQ(twoLines.image->width, img.width);
  // One picture is its ink plus 6 pixels of vertical padding, so two lines under a single padding
  // need about twice the height less 6; another 8 pixels are allowed for line spacing.
  EXPECT_GT(twoLines.image->height, 2 * img.height - 2 * style.paddingY - 8);
  style.shadow = {0, 0, 0, 128};
  style.shadowX = -3;
  style.shadowY = 5;
  wordart::Rendered shadowed = Render("Kitchen", style);
  ASSERT_TRUE(shadowed.image);
  // The shadow's offset widens the picture whatever its sign: -3 adds 3 columns at the left, and 5
  // adds 5 rows.
  EXPECT_EQ(shadowed.image->width, img.width + 3);
  EXPECT_EQ(shadowed.image->height, img.height + 5);
}

TEST_F(WordArtRender, ButtonKeepsItsSizeAndShrinksWordsThatDoNotFit) {
  wordart::Style style;
  style.fontSize = 40;
  style.width = 200;
  style.height = 80;
  style.paddingX = 16;
  style.paddingY = 8;
  style.box = wordart::Box{};
  style.box->radius = 30;
  style.box->depth = 6;

  wordart::Rendered fits = Render("OK", style);
  ASSERT_TRUE(fits.image) << fits.problem;
  EXPECT_EQ(fits.fontSize, 40);
  wordart::Rendered longer = Render("ヒントをもらう", style);
  ASSERT_TRUE(longer.image) << longer.problem;
  // Side padding of 16 leaves at most 168 of the 200 pixels for the words. The longer text has to
  // shrink to fit, but the bounds also fail a renderer that shrinks it to half size or less.
  EXPECT_LT(longer.fontSize, 40);
  EXPECT_GT(longer.fontSize, 20);
  for (const wordart::Image* img : {&*fits.image, &*longer.image}) {
    ASSERT_EQ(img->width, 200);
    ASSERT_EQ(img->height, 80);
    // Rounded corners are clear; the face and the lip under it are solid.
    EXPECT_EQ(img->alpha(0, 0), 0);
    EXPECT_EQ(img->alpha(199, 79), 0);
    EXPECT_EQ(img->alpha(100, 2), 255);
    // With a depth of 6 in a height of 80, row 77 lies in the bottom six rows, the lip. The next
    // check takes the left edge at half height, between the two corners of radius 30.
    EXPECT_EQ(img->alpha(100, 77), 255);
    EXPECT_EQ(img->alpha(2, 40), 255);
  }

  style.fontSize = 40;
  style.width = 40;
  // Padding leaves 8 of the 40 pixels, too few for this sentence. Shrinking must end at some point
  // with no image and a stated problem, not with clipped or unreadable words.
  wordart::Rendered hopeless = Render("A sentence far too long for any button", style);
  EXPECT_FALSE(hopeless.image);
  EXPECT_NE(hopeless.problem.find("does not fit"), std::string::npos) << hopeless.problem;
}

TEST_F(WordArtRender, PngKeepsSizeColourAndTransparency) {
  wordart::Style style;
  style.fontSize = 30;
  style.fill = {200, 30, 40};
  style.paddingX = 2;
  style.paddingY = 2;
  wordart::Rendered r = Render("五", style);
  ASSERT_TRUE(r.image);
  const auto file = std::filesystem::temp_directory_path() / "fk_wordart_test" / "Langs" / "ch_five.png";
  // Clears what an earlier run may have left, so the writer has to create both folders itself. Two
  // levels are removed because the file sits two folders below the temporary directory; with one
  // folder fewer, this call would delete the temporary directory itself.
  std::filesystem::remove_all(file.parent_path().parent_path());
  std::string error;
  ASSERT_TRUE(wordart::WritePng(file, *r.image, error)) << error;

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  ASSERT_TRUE(loaded) << IMG_GetError();
  // The loader may return another pixel layout, so the surface is converted to one whose bytes are
  // in R, G, B, A order on any machine, as the checks below read them.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  ASSERT_TRUE(rgba);
  ASSERT_EQ(rgba->w, r.image->width);
  ASSERT_EQ(rgba->h, r.image->height);
  int solid = 0, clear = 0;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are stepped by pitch rather than by width × 4, since a surface may pad its rows.
      const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      ASSERT_EQ(px[3], r.image->alpha(x, y));
      // Colour is compared at full opacity, where the style's fill must come back exactly; there
      // is no outline or shadow to mix with it. Other pixels are checked for alpha alone.
      if (px[3] == 255) {
        ++solid;
        EXPECT_EQ(px[0], 200);
        EXPECT_EQ(px[1], 30);
        EXPECT_EQ(px[2], 40);
      }
      clear += px[3] == 0;
    }
  // Without these counts, an empty or completely filled picture could pass the loop above.
  EXPECT_GT(solid, 20);
  EXPECT_GT(clear, 20);
  std::filesystem::remove_all(file.parent_path().parent_path());
}

// Every language picture the menus and pop-ups load, for each code they are loaded with, has
// words the font can draw; no other picture carries words (the level-over titles are drawn
// without any, so they suit every language).
TEST_F(WordArtRender, ShippedRecipesCoverEveryLanguagePicture) {
  wordart::RecipeBook book = wordart::ReadRecipeFile(FK_TEST_DIR "/../tools/wordart/recipes.json");
  ASSERT_TRUE(book.problems.empty()) << AllProblems(book);
  std::set<std::string> expected;
  // Eleven suffixes in three languages give 33 names, and the five titles below bring the set to
  // 38. The titles have their own list of codes, with cht and ko as well.
  for (const char* suffix : {"_ks", "_opening", "_xg", "_get", "_ok", "_hint", "_xts", "_hdts", "_hdda", "_ckwzda", "_0"})
    for (const char* language : {"ch", "en", "jp"}) expected.insert(std::string("Langs/") + language + suffix);
  for (const char* title : {"ch", "cht", "en", "ko", "jp"}) expected.insert(std::string("Langs/") + title + "_1");

  std::set<std::string> made;
  for (const wordart::Picture& p : book.pictures) {
    made.insert(p.sprite);
    for (char32_t c : face_->MissingGlyphs(p.text)) ADD_FAILURE() << p.sprite << ": no glyph for " << wordart::CodePointName(c);
  }
  // The sets must be equal, so a missing picture and an extra one both fail; a new language
  // picture has to be added to the lists above as well as to the recipes.
  EXPECT_EQ(made, expected);
}

TEST(WordArtUtf8, DecodesEveryLengthAndMarksBrokenBytes) {
  // The four characters take one, two, three and four bytes in UTF-8, which covers each sequence
  // length.
  EXPECT_EQ(wordart::DecodeUtf8("aé五😀"), (std::vector<char32_t>{U'a', U'é', U'五', U'😀'}));
  // The two bytes after the letter begin a three-byte sequence that is cut short. Each of them
  // becomes its own U+FFFD, and the text before them is kept.
  EXPECT_EQ(wordart::DecodeUtf8("a\xE4\xB8"), (std::vector<char32_t>{U'a', U'\uFFFD', U'\uFFFD'}));
  EXPECT_EQ(wordart::CodePointName(U'五'), "U+4E94");
}

}  // namespace
