/*
 * Builds a picture from back to front on one canvas: box, shadow, outline, letters. The text is
 * laid out first, because its measured ink decides the font size in a fixed-size picture and the
 * canvas size in a fitted one. The same masks then serve for the shadow, the stroke and the fill.
 */
#include "wordart/renderer.hpp"

#include <algorithm>
#include <cstdlib>

#include "wordart/button_box.hpp"
#include "wordart/canvas.hpp"
#include "wordart/text_block.hpp"

namespace wordart {

Rendered RenderPicture(const Picture& picture, FontFace& face) {
  const Style& s = picture.style;
  Rendered result;
  const int depth = s.box ? s.box->depth : 0;
  // The ink box of the words includes the shadow's displacement.
  const int shadowW = std::abs(s.shadowX), shadowH = std::abs(s.shadowY);
  // For a width of 300, a padding of 20 and a shadow offset of -4 this leaves 300 - 40 - 4 = 256.
  // When the width is 0 the result is not used.
  const int roomW = s.width - 2 * s.paddingX - shadowW;
  const int roomH = s.height - depth - 2 * s.paddingY - shadowH;

  std::optional<TextBlock> block;
  for (int size = s.fontSize;; --size) {
    block = LayOutText(face, picture.text, size, s.bold, s.outlineWidth, s.lineSpacing, result.problem);
    if (!block) return result;
    result.fontSize = size;
    const bool fitsW = s.width == 0 || block->letters.width <= roomW;
    const bool fitsH = s.height == 0 || block->letters.height <= roomH;
    if (fitsW && fitsH) break;
    // Not an equality test, because a style may ask for less than kSmallestFontSize; such a size
    // gets one try.
    if (size <= kSmallestFontSize) {
      result.problem = "\"" + picture.text + "\" does not fit in " + std::to_string(s.width) + " x " +
                       std::to_string(s.height) + " even at " + std::to_string(size) + " px";
      return result;
    }
  }

  const int width = s.width > 0 ? s.width : block->letters.width + shadowW + 2 * s.paddingX;
  const int height = s.height > 0 ? s.height : block->letters.height + shadowH + 2 * s.paddingY + depth;
  Canvas canvas(width, height);
  if (s.box) PaintButtonBox(canvas, *s.box);

  // Centre the words and their shadow on the face (the part above the lip).
  const int left = (width - block->letters.width - shadowW) / 2 + std::max(0, -s.shadowX);
  const int top = (height - depth - block->letters.height - shadowH) / 2 + std::max(0, -s.shadowY);

  if (s.shadow.a > 0) {
    Mask silhouette = block->letters;
    // Merging both masks by maximum lets the shadow be painted once, so a translucent one does not
    // darken where letters and outline overlap.
    for (std::size_t i = 0; i < silhouette.coverage.size(); ++i)
      silhouette.coverage[i] = std::max(silhouette.coverage[i], block->outline.coverage[i]);
    canvas.paint(silhouette, left + s.shadowX, top + s.shadowY, s.shadow);
  }
  if (s.outlineWidth > 0) canvas.paint(block->outline, left, top, s.outline);
  // Each line runs through the whole gradient, so a two-line title has two matching halves.
  const Color bottom = s.fillBottom.value_or(s.fill);
  canvas.paint(block->letters, left, top, [&](int row) {
    const int y = row - top;
    // Picks the first line that ends at or below this row. In a line covering rows 10 to 30, row
    // 20 gets 10 / 20 = 0.5. The lower limit of 1 avoids dividing by zero for a line one row high.
    for (const TextBlock::Rows& line : block->lines)
      if (y <= line.last) return Mix(s.fill, bottom, static_cast<double>(y - line.first) / std::max(line.last - line.first, 1));
    return bottom;
  });

  result.image = canvas.toImage();
  return result;
}

}  // namespace wordart
