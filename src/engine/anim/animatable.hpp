#pragma once
// What an animation clip needs from a graphic component. The animation layer does not know the
// drawing classes: a graphic implements these and clips can drive its colour and sprite.
// Both are called on every animated frame, so keep them cheap when nothing changes.

#include <string>

#include "engine/core/math.hpp"

namespace engine {

// Colour curves ("color.r" .. "color.a", "alpha") read the colour, change the animated
// channels and write it back.
class AnimatableColor {
 public:
  virtual ~AnimatableColor() = default;
  virtual Color GetAnimColor() const = 0;
  virtual void SetAnimColor(Color color) = 0;
};

// Sprite swap curves pass a sprite path below the assets root ("Sprites/Com/lid_open").
class AnimatableSprite {
 public:
  virtual ~AnimatableSprite() = default;
  virtual void SetAnimSprite(const std::string& path) = 0;
};

}  // namespace engine
