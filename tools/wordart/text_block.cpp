/*
 * Renders each line of text with SDL_ttf, once plain and once stroked when there is an outline,
 * and places the results in two masks of equal size. Lines are centred across the block and spaced
 * by the font's line skip. Both masks are then cropped to the same rectangle, the ink of letters
 * and outline together, so they can be painted at one position. The row ranges of the lines are
 * shifted along with the crop.
 */
#include "wordart/text_block.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace wordart {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The text's alpha, rendered white; null on an SDL_ttf error.
std::optional<Mask> RenderLine(TTF_Font* font, const std::string& line, std::string& error) {
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  if (!rendered) {
    error = std::string("SDL_ttf cannot render \"") + line + "\": " + TTF_GetError();
    return std::nullopt;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so the alpha is the fourth
  // byte of each pixel.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    error = std::string("cannot convert rendered text: ") + SDL_GetError();
    return std::nullopt;
  }
  Mask mask(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) mask.at(x, y) = static_cast<float>(row[x * 4 + 3]) / 255.0f;
  }
  return mask;
}

// Takes the maximum instead of adding, so coverage stays within 1 where tightly spaced lines
// overlap. Pixels outside the target are dropped.
void Stamp(Mask& into, const Mask& from, int left, int top) {
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < from.width; ++x) {
      const int tx = left + x, ty = top + y;
      if (tx >= 0 && ty >= 0 && tx < into.width && ty < into.height) into.at(tx, ty) = std::max(into.at(tx, ty), from.at(x, y));
    }
}

// Does no bounds check: the rectangle must lie inside the mask.
Mask Crop(const Mask& mask, int left, int top, int width, int height) {
  Mask out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.at(x, y) = mask.at(left + x, top + y);
  return out;
}

// Keeps the first inked row and moves the last one down with each further hit. Null for a mask
// without ink, such as a line of spaces.
std::optional<TextBlock::Rows> InkedRows(const Mask& mask) {
  std::optional<TextBlock::Rows> rows;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.at(x, y) > 0.0f) {
        rows = TextBlock::Rows{rows ? rows->first : y, y};
        break;
      }
  return rows;
}

// Gives at least one line, even for empty text, which the height calculation in LayOutText relies
// on. Empty lines are kept: "a\n\nb" gives "a", "" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

std::optional<TextBlock> LayOutText(FontFace& face, std::string_view text, int pixelSize, bool bold, int outlineWidth,
                                    double lineSpacing, std::string& error) {
  TTF_Font* plain = face.At(pixelSize, bold, 0);
  TTF_Font* stroked = outlineWidth > 0 ? face.At(pixelSize, bold, outlineWidth) : nullptr;
  if (!plain || (outlineWidth > 0 && !stroked)) {
    error = "cannot open the font at " + std::to_string(pixelSize) + " px: " + TTF_GetError();
    return std::nullopt;
  }

  struct Line {
    Mask letters, outline;
  };
  std::vector<Line> lines;
  for (const std::string& lineText : SplitLines(text)) {
    Line line;
    // SDL_ttf reports an error for text of zero width, so an empty line is not rendered. It stays
    // in the list and still takes up one step of height.
    if (!lineText.empty()) {
      auto letters = RenderLine(plain, lineText, error);
      if (!letters) return std::nullopt;
      line.letters = std::move(*letters);
      if (stroked) {
        auto outline = RenderLine(stroked, lineText, error);
        if (!outline) return std::nullopt;
        line.outline = std::move(*outline);
      }
    }
    lines.push_back(std::move(line));
  }

  // A stroked line is rendered 2 * outlineWidth larger, the letters sitting outlineWidth in.
  const int step = static_cast<int>(std::lround(TTF_FontLineSkip(plain) * lineSpacing));
  int width = 0;
  for (const Line& line : lines) width = std::max(width, line.letters.width + 2 * outlineWidth);
  // Only the gaps between lines count as steps. Two lines with step 50, font height 45 and outline
  // 3 need 50 + 45 + 6 = 101 rows.
  const int height = static_cast<int>(lines.size() - 1) * step + TTF_FontHeight(plain) + 2 * outlineWidth;
  TextBlock block{Mask(width, height), Mask(width, height), {}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // In a block 106 wide, a line with letters 60 wide and an outline of 3 starts its stroke at
    // (106 - 60 - 6) / 2 = 20 and its letters at 23.
    const int left = (width - lines[i].letters.width - 2 * outlineWidth) / 2;
    const int top = static_cast<int>(i) * step;
    Stamp(block.outline, lines[i].outline, left, top);
    Stamp(block.letters, lines[i].letters, left + outlineWidth, top + outlineWidth);
    // Turns the line's own rows into rows of the block. A line without ink adds no entry, so
    // block.lines can be shorter than the text's list of lines.
    if (auto rows = InkedRows(lines[i].letters)) block.lines.push_back({top + outlineWidth + rows->first, top + outlineWidth + rows->last});
  }

  // Starts as an inside-out rectangle that the first inked pixel sets right; maxX is still -1 if
  // there was none.
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (block.letters.at(x, y) > 0.0f || block.outline.at(x, y) > 0.0f) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  if (maxX < 0) {
    error = "the text leaves no ink";
    return std::nullopt;
  }
  const int inkWidth = maxX - minX + 1, inkHeight = maxY - minY + 1;
  // The crop moves row minY to row 0, so the ranges have to move by the same amount to match the
  // returned letters.
  for (TextBlock::Rows& rows : block.lines) rows = {rows.first - minY, rows.last - minY};
  return TextBlock{Crop(block.letters, minX, minY, inkWidth, inkHeight), Crop(block.outline, minX, minY, inkWidth, inkHeight),
                   std::move(block.lines)};
}

}  // namespace wordart
