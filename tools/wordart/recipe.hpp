#pragma once
// One worded picture to render, as the recipe file describes it (format in README.md).

#include <optional>
#include <string>

#include "wordart/color.hpp"

namespace wordart {

// The rounded backing of a button: a face with a border, a darker lip below it that makes it
// look pressable, and a soft highlight over its upper half.
struct Box {
  Color fill{255, 213, 74};
  std::optional<Color> fillBottom;  // vertical gradient from fill at the top
  Color border{138, 60, 12};
  int borderWidth = 4;
  int radius = 24;
  int depth = 0;  // height of the lip under the face
  std::optional<Color> lip;  // the lip's colour; the border's when unset
  double gloss = 0;  // opacity of the highlight, 0..1
};

struct Style {
  int fontSize = 40;  // pixels per em, in canvas units
  bool bold = true;
  Color fill{255, 255, 255};
  std::optional<Color> fillBottom;  // vertical gradient over the letters
  Color outline{0, 0, 0};
  int outlineWidth = 0;
  Color shadow{0, 0, 0, 0};
  int shadowX = 0, shadowY = 0;
  int paddingX = 0, paddingY = 0;
  // The picture's size; 0 = fitted to the text. With a fixed size the font shrinks until the
  // text fits inside the padding.
  int width = 0, height = 0;
  double lineSpacing = 1;  // times the font's line height, for texts with "\n"
  std::optional<Box> box;
};

struct Picture {
  std::string sprite;    // "Langs/ch_ks": below Sprites/, without extension
  std::string language;  // the code the sprite name was made with
  std::string text;      // UTF-8; "\n" starts a new line
  Style style;
};

}  // namespace wordart
