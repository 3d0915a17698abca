#pragma once
// A button that steps its image through a list of sprites, one a tap, calling `call` when it
// reaches the last. With `loop` the tap after the last shows the first again; without, taps past
// the end change nothing on screen.

#include <memory>
#include <vector>

#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/image.hpp"

class SwapButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> img;
  std::vector<std::shared_ptr<engine::SpriteImage>> spriteList;
  bool loop = false;
  CallBack call;
  int curFrame = 0;  // the sprite shown

  static void Describe(engine::TypeBuilder<SwapButton>& t);

 protected:
  void Start() override;

 private:
  void OnClick(engine::GameObject* go);
  void Show(int index);
};
