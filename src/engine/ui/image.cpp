/*
 * Draws a sprite or a plain colour over a rectangle, whole as a quad or partly filled as a
 * triangle fan. Draw fits the rectangle first, because the scale asked of the sprite's texture
 * depends on it, and then chooses between the two paths. Sign adds the image's own fields that
 * shape the picture to a signature, so a new field that changes what Draw shows belongs there too.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {
// A polygon of the unit square (see FillPolygon) drawn as a triangle fan over `drawn`.
void DrawFan(const GraphicDrawContext& context, SDL_Texture* texture, const Rect& drawn,
             const std::vector<Vec2>& polygon, SDL_Color tint) {
  // An upright fill snaps to whole pixels, as upright quads do (see TargetQuad).
  const bool upright = IsUpright(TargetQuad(context.localToTarget, drawn));
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(polygon.size());
  for (Vec2 p : polygon) {
    Vec2 at = context.localToTarget.Apply({drawn.x + p.x * drawn.width, drawn.y + p.y * drawn.height});
    if (upright) at = {std::round(at.x), std::round(at.y)};
    vertices.push_back({{at.x, at.y}, tint, {p.x, 1 - p.y}});  // texture rows run top down
  }
  std::vector<int> indices;
  // Every triangle shares corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4). An empty
  // polygon gives no triangles.
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  // Untextured geometry takes the renderer's draw blend mode, so it is set here for a translucent
  // tint to blend.
  if (!texture) SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(context.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}
}  // namespace

void Image::Describe(TypeBuilder<Image>& t) {
  Graphic::Describe(t);
  t.Field("sprite", &Image::sprite)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Method("SetNativeSize", &Image::SetNativeSize);
}
ENGINE_REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
  if (sprite) rect().SetSize({static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
}

Rect Image::DrawnRect(const Rect& r) const {
  // These cases leave no usable proportions or would divide by zero, so the rectangle is returned
  // unchanged.
  if (!preserveAspect || !sprite || sprite->width() <= 0 || sprite->height() <= 0 || r.height == 0) return r;
  const float spriteRatio = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
  const Vec2 pivot = rect().pivot;
  Rect fitted = r;
  // The rectangle is wider than the sprite, so the width shrinks. A square sprite in 200 by 100 is
  // drawn 100 wide, and a pivot of 0.5 moves it right by half of the spare 100, while a pivot of 0
  // leaves it at the left edge.
  if (r.width / r.height > spriteRatio) {
    fitted.width = r.height * spriteRatio;
    fitted.x += (r.width - fitted.width) * pivot.x;
  } else {
    fitted.height = r.width / spriteRatio;
    fitted.y += (r.height - fitted.height) * pivot.y;
  }
  return fitted;
}

void Image::Draw(const GraphicDrawContext& context) {
  const SDL_Color tint = ToSdlColor(color, context.groupAlpha);
  const Rect drawn = DrawnRect(context.rect);
  if (tint.a == 0 || drawn.width == 0 || drawn.height == 0) return;

  SDL_Texture* texture = nullptr;
  if (sprite) {
    // Vector sprites are rasterised for the pixels they cover on the target.
    const Vec2 perUnit = PixelsPerLocalUnit(context.localToTarget);
    // Target pixels per sprite pixel: a 64 wide sprite over 100 units at 2 pixels a unit needs 200
    // / 64 = 3.125. The larger of the two directions is used, so neither gets too few pixels.
    const float across = std::abs(drawn.width) * perUnit.x / static_cast<float>(std::max(1, sprite->width()));
    const float up = std::abs(drawn.height) * perUnit.y / static_cast<float>(std::max(1, sprite->height()));
    texture = sprite->TextureFor(context.renderer, std::max(across, up));
    if (!texture) return;  // the sprite has logged why
  }

  // A full image takes the quad path below like a simple one. An amount of 0 comes here and draws
  // nothing, as its polygon is empty.
  if (type == ImageType::Filled && fillAmount < 1) {
    DrawFan(context, texture, drawn, FillPolygon({fillMethod, fillOrigin, fillAmount, fillClockwise}), tint);
    return;
  }
  const PixelQuad quad = TargetQuad(context.localToTarget, drawn);
  if (texture) DrawTexturedQuad(context.renderer, texture, quad, tint);
  else DrawSolidQuad(context.renderer, quad, tint);
}

void Image::Sign(DrawSignature& signature) const {
  signature.Add(color).Add(sprite.get()).Add(preserveAspect).Add(type).Add(fillMethod).Add(fillOrigin);
  signature.Add(fillAmount).Add(fillClockwise);
}

void Image::SetAnimSprite(const std::string& path) {
  if (path.empty()) {
    sprite = nullptr;
    return;
  }
  // The path that failed last is refused here without another load, so a clip asking for it every
  // frame does not repeat the warning.
  if ((sprite && sprite->resourcePath() == path) || path == missingSpritePath_) return;
  if (auto loaded = Resources::Load<SpriteImage>(path)) {
    sprite = std::move(loaded);
    return;
  }
  LogWarning("image '" + gameObject().name() + "': no sprite '" + path + "'");
  missingSpritePath_ = path;  // warned once; the sprite stays as it was
}

}  // namespace engine
