#pragma once
// UTF-8 text on the canvas (Latin, Chinese, Japanese and Korean in the one font), placed in its
// rectangle by its alignment and wrapped to the rectangle's width. The font size is in canvas
// units; glyphs are rendered at the pixel size that makes on the target, so text stays sharp
// at any window size. Text that does not fit overflows the rectangle, unless `bestFit` lets it
// shrink (down to `minSize`) until its lines fit the rectangle's height.

#include <string>

#include "engine/core/enum_traits.hpp"
#include "engine/ui/drawable_graphic.hpp"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public DrawableGraphic {
 public:
  std::string text;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;  // times the font's line height
  bool wrap = true;       // off: lines break only at '\n'
  bool bestFit = false;   // shrink to fit the rectangle's height, translated texts being longer
  int minSize = 12;       // the smallest font size bestFit goes down to

  static void Describe(TypeBuilder<Text>& t);

  // The glyphs' pixel size on a target with this many pixels per canvas unit.
  int PixelSizeFor(float pixelsPerUnit) const;

  void Draw(const GraphicDrawContext& context) override;
  void Sign(DrawSignature& signature) const override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAnchor, {"UpperLeft", engine::TextAnchor::UpperLeft},
                  {"UpperCenter", engine::TextAnchor::UpperCenter}, {"UpperRight", engine::TextAnchor::UpperRight},
                  {"MiddleLeft", engine::TextAnchor::MiddleLeft}, {"MiddleCenter", engine::TextAnchor::MiddleCenter},
                  {"MiddleRight", engine::TextAnchor::MiddleRight}, {"LowerLeft", engine::TextAnchor::LowerLeft},
                  {"LowerCenter", engine::TextAnchor::LowerCenter}, {"LowerRight", engine::TextAnchor::LowerRight});
