#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/text_renderer.hpp"

namespace engine {

void Text::Describe(TypeBuilder<Text>& t) {
  Graphic::Describe(t);
  t.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize);
}
ENGINE_REGISTER_COMPONENT(Text);

int Text::PixelSizeFor(float pixelsPerUnit) const {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
}

void Text::Sign(DrawSignature& signature) const {
  signature.Add(color).Add(std::string_view(text)).Add(fontSize).Add(alignment).Add(lineSpacing).Add(wrap);
  signature.Add(bestFit).Add(minSize);
}

void Text::Draw(const GraphicDrawContext& context) {
  const SDL_Color tint = ToSdlColor(color, context.groupAlpha);
  if (text.empty() || fontSize <= 0 || tint.a == 0 || !context.text || context.pixelsPerUnit <= 0) return;

  // Laid out at the canvas's pixel scale, then mapped onto the rectangle like any other quad, so
  // rotation and scale from the parents (a pop-up growing in) move the glyphs instead of
  // re-rendering them every frame.
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  constexpr HorizontalAlign kAlign[] = {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right};
  const HorizontalAlign align = kAlign[column];
  const Rect& box = context.rect;
  const int wrapWidth = wrap ? static_cast<int>(std::floor(box.width * context.pixelsPerUnit + 0.5f)) : 0;
  int pixelSize = PixelSizeFor(context.pixelsPerUnit);
  const TextBlock* block = context.text->Layout(text, pixelSize, wrapWidth, align, lineSpacing);
  if (bestFit) {
    // Each size tried is cached like any other layout, so later frames find theirs at once.
    const float boxHeight = box.height * context.pixelsPerUnit;
    const int smallest = std::max(1, static_cast<int>(std::lround(static_cast<float>(minSize) * context.pixelsPerUnit)));
    while (block && static_cast<float>(block->height) > boxHeight && pixelSize > smallest) {
      pixelSize = std::max(smallest, pixelSize * 9 / 10);
      block = context.text->Layout(text, pixelSize, wrapWidth, align, lineSpacing);
    }
  }
  if (!block) return;

  const float width = static_cast<float>(block->width) / context.pixelsPerUnit;
  const float height = static_cast<float>(block->height) / context.pixelsPerUnit;
  const float left = box.x + (box.width - width) * static_cast<float>(column) / 2;
  const float bottom = box.y + (box.height - height) * static_cast<float>(2 - row) / 2;
  PixelQuad quad = TargetQuad(context.localToTarget, {left, bottom, width, height});
  // Whole-pixel placement keeps upright text crisp.
  const float dx = std::round(quad.corners[0].x) - quad.corners[0].x;
  const float dy = std::round(quad.corners[0].y) - quad.corners[0].y;
  for (SDL_FPoint& p : quad.corners) p = {p.x + dx, p.y + dy};
  DrawTexturedQuad(context.renderer, block->texture, quad, tint);
}

}  // namespace engine
