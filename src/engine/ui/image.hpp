#pragma once
// A sprite on the canvas, tinted by its colour (alpha included), stretched over its rectangle
// or fitted inside it with its proportions kept. Without a sprite it is a plain colour
// rectangle. A filled image shows only the part its fill amount covers (progress bars, rings).

#include <memory>
#include <string>

#include "engine/anim/animatable.hpp"
#include "engine/core/enum_traits.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/drawable_graphic.hpp"
#include "engine/ui/image_fill.hpp"

namespace engine {

enum class ImageType { Simple, Filled };

class Image : public DrawableGraphic, public AnimatableSprite {
 public:
  std::shared_ptr<SpriteImage> sprite;
  bool preserveAspect = false;
  ImageType type = ImageType::Simple;  // "imageType" in templates ("type" names the component there)
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // see FillSpec
  float fillAmount = 1;
  bool fillClockwise = true;

  static void Describe(TypeBuilder<Image>& t);

  // Sizes the rectangle to the sprite's natural size (one file pixel a canvas unit).
  void SetNativeSize();
  // The part of the rectangle the sprite is drawn over, in local space: the whole rectangle, or
  // the largest one with the sprite's proportions when preserveAspect is on, placed by the pivot.
  Rect DrawnRect(const Rect& rect) const;

  void Draw(const GraphicDrawContext& context) override;
  void Sign(DrawSignature& signature) const override;
  // By path below the assets root; an empty path clears the sprite. Asking again for the sprite
  // shown costs nothing, as clips do this every frame.
  void SetAnimSprite(const std::string& path) override;

 private:
  std::string missingSpritePath_;  // warned about once
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ImageType, {"Simple", engine::ImageType::Simple}, {"Filled", engine::ImageType::Filled});
