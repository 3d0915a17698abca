#pragma once
// Composes one worded picture: backing, shadow, outline, letters.

#include <optional>
#include <string>

#include "wordart/font_face.hpp"
#include "wordart/image.hpp"
#include "wordart/recipe.hpp"

namespace wordart {

// The smallest size a fixed-size picture's font is shrunk to before the text counts as not fitting.
inline constexpr int kSmallestFontSize = 8;

struct Rendered {
  std::optional<Image> image;  // missing when the picture could not be made; see `problem`
  int fontSize = 0;            // the size used: below the style's when the text was shrunk to fit
  std::string problem;
};

Rendered RenderPicture(const Picture& picture, FontFace& face);

}  // namespace wordart
