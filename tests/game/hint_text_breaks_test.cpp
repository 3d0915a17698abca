// The Korean, Japanese and Chinese hint and answer texts of the built levels, laid out with the
// game's font at every size the hint boxes may shrink them to, break only where the language
// allows: Korean at spaces, Japanese and Chinese never before closing punctuation or small kana
// nor after an opening bracket.

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/lt_csv_loader.hpp"
#include "engine/render/font.hpp"
#include "engine/render/text_layout.hpp"

namespace {

// The first code point of a line and the last one, as UTF-8.
std::string FirstCharacter(const std::string& line) {
  std::size_t length = 1;
  while (length < line.size() && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) ++length;
  return line.substr(0, length);
}

std::string LastCharacter(const std::string& line) {
  std::size_t start = line.empty() ? 0 : line.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) --start;
  return line.substr(start);
}

bool IsOneOf(const std::string& character, std::string_view list) {
  return !character.empty() && list.find(character) != std::string_view::npos;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
  std::string all;
  for (std::size_t i = 0; i < lines.size(); ++i) all += (i ? std::string(separator) : "") + lines[i];
  return all;
}

class HintTextBreaks : public ::testing::Test {
 protected:
  void SetUp() override {
    font = engine::Font::OpenDefault();
    ASSERT_NE(font, nullptr);
    table.ReadFile(std::string(FK_ASSETS_DIR) + "/Config/Localizedtest.csv");
    ASSERT_GT(table.GetRow(), 1);
  }

  // The text of `key` in the column headed `language`.
  std::string Text(const std::string& key, std::string_view language) const {
    const int col = table.GetFirstIndexAtRow(language, 0);
    const int row = table.GetFirstIndexAtCol(key, 0);
    return col < 0 || row < 0 ? std::string() : table.GetValueAt(col, row);
  }

  // Every layout the hint boxes can give: the text hint's box (412 wide) and the answer page's
  // caption (500), at every size between the boxes' smallest and largest font.
  template <typename Check>
  void ForEachLayout(std::string_view language, Check check) {
    for (int level = 1; level <= 50; ++level)
      for (const std::string& key : {"t" + std::to_string(level), std::to_string(level)}) {
        const std::string text = Text(key, language);
        ASSERT_FALSE(text.empty()) << language << " " << key;
        for (int width : {412, 500})
          for (int size = 21; size <= 32; ++size) {
            TTF_Font* face = font->AtPixelSize(size);
            ASSERT_NE(face, nullptr);
            const auto measure = [face](std::string_view piece) {
              int w = 0;
              return piece.empty() || TTF_SizeUTF8(face, std::string(piece).c_str(), &w, nullptr) != 0 ? 0 : w;
            };
            const std::vector<std::string> lines = engine::WrapText(text, width, measure);
            SCOPED_TRACE(std::string(language) + " " + key + " at " + std::to_string(size) + " px in " +
                         std::to_string(width) + ": " + Joined(lines, " / "));
            for (const std::string& line : lines) EXPECT_LE(measure(line), width);
            check(text, lines);
          }
      }
  }

  std::unique_ptr<engine::Font> font;
  LTCSVLoader table;
};

TEST_F(HintTextBreaks, KoreanBreaksOnlyAtSpaces) {
  ForEachLayout("KR", [](const std::string& text, const std::vector<std::string>& lines) {
    // Putting the dropped spaces back gives the text again: no word was cut.
    EXPECT_EQ(Joined(lines, " "), text);
  });
}

TEST_F(HintTextBreaks, JapaneseAndChineseKeepPunctuationAndSmallKanaOffLineStarts) {
  constexpr std::string_view kNoLineStart = "、。，．！？：；）」』】〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー…";
  constexpr std::string_view kNoLineEnd = "（「『【〈《";
  for (const char* language : {"JP", "CN"})
    ForEachLayout(language, [&](const std::string& text, const std::vector<std::string>& lines) {
      EXPECT_EQ(Joined(lines, ""), text);
      for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(IsOneOf(FirstCharacter(lines[i]), kNoLineStart)) << "line " << i + 1 << " starts with it";
        EXPECT_FALSE(IsOneOf(LastCharacter(lines[i - 1]), kNoLineEnd)) << "line " << i << " ends with it";
      }
    });
}

// Every level's text hint and answer, in every language, shows whole at the smallest size the
// box shrinks it to: the text hint within its frame (412 wide, 210 high), the answer within the
// answer page above its lower edge (500 wide, 175 from the caption's top).
TEST_F(HintTextBreaks, EveryHintAndAnswerShowsWholeAtTheSmallestSize) {
  constexpr int kSmallest = 21;
  constexpr double kLineSpacing = 1.15;
  TTF_Font* face = font->AtPixelSize(kSmallest);
  ASSERT_NE(face, nullptr);
  const auto measure = [face](std::string_view piece) {
    int w = 0;
    return piece.empty() || TTF_SizeUTF8(face, std::string(piece).c_str(), &w, nullptr) != 0 ? 0 : w;
  };
  const int lineStep = static_cast<int>(std::lround(TTF_FontLineSkip(face) * kLineSpacing));
  struct Box {
    const char* prefix;
    int width, height;
  };
  for (const char* language : {"CN", "EN", "JP", "KR"})
    for (int level = 1; level <= 50; ++level)
      for (const Box& box : {Box{"t", 412, 210}, Box{"", 500, 175}}) {
        const std::string key = box.prefix + std::to_string(level);
        const std::string text = Text(key, language);
        if (text.empty()) {
          ADD_FAILURE() << language << " " << key << " is missing";
          continue;
        }
        const std::vector<std::string> lines = engine::WrapText(text, box.width, measure);
        const int height = lineStep * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(face);
        EXPECT_LE(height, box.height) << language << " " << key << ": " << lines.size() << " lines, "
                                      << height << " px high: " << Joined(lines, " / ");
      }
}

}  // namespace
