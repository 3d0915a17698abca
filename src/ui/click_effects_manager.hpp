#pragma once
// Shows click bursts on the frame manager's canvas from a pool that reuses finished effects and
// only grows to the most effects running at once.
//
//   ClickEffectsManager::Instance().Create(x, y);  // a point of the canvas rectangle

#include <vector>

#include "core/singleton.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "ui/click_effects.hpp"

class ClickEffectsManager : public Singleton<ClickEffectsManager> {
 public:
  std::vector<engine::Ref<ClickEffects>> effectList;  // in creation order

  // `mousePos` is in the local coordinates of the frame manager's canvas.
  void Create(engine::Vec2 mousePos);
  void Create(float x, float y) { Create(engine::Vec2{x, y}); }

 private:
  friend class Singleton<ClickEffectsManager>;
  ClickEffectsManager() = default;
  ClickEffects* NewEffect();
};
