#pragma once
// The words of a picture as coverage masks: the letters and their outline, lines centred on one
// another and the whole cropped to the ink.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordart/canvas.hpp"
#include "wordart/font_face.hpp"

namespace wordart {

struct TextBlock {
  Mask letters;  // the glyphs themselves
  Mask outline;  // the stroke around them (all zero without an outline); same size as `letters`
  // The first and last row of each line's letters, top line first (for gradients per line).
  struct Rows {
    int first, last;
  };
  std::vector<Rows> lines;
};

// Null, with the reason in `error`, when SDL_ttf cannot render the text.
std::optional<TextBlock> LayOutText(FontFace& face, std::string_view text, int pixelSize, bool bold, int outlineWidth,
                                    double lineSpacing, std::string& error);

}  // namespace wordart
