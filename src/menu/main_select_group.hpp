#pragma once
// One page of the level select: lays its children out in a fixed grid of cells, left to right,
// top row first, centred on the page, whenever the number of children changes.

#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"

class MainSelectGroup : public engine::Behaviour {
 public:
  engine::Vec2 cellSize{140, 140};
  int columns = 4;
  int rows = 4;

  static void Describe(engine::TypeBuilder<MainSelectGroup>& t);

  void Arrange();

 protected:
  void LateUpdate() override;

 private:
  std::size_t arranged_ = 0;
};
