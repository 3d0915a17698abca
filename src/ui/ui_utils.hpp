#pragma once
// Small, stateless UI helpers the whole game uses.

#include "engine/core/game_object.hpp"

class UIUtils {
 public:
  // Puts `go` under `parent` with local position zero and scale one. With no template the
  // element then covers exactly its anchor area (with stretched anchors, the whole parent);
  // with one, its size, position and offsets are copied from the template.
  static void AttachAndReset(engine::GameObject* go, engine::GameObject* parent,
                             const engine::GameObject* templateElement = nullptr);
};
