#pragma once
// The left and right arrows of the inventory bar that scroll a wide level background between its
// two pages. The panel shows only on a level whose background scrolls.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

class MenuMovePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> leftBtn;
  engine::Ref<engine::GameObject> rightBtn;

  static void Describe(engine::TypeBuilder<MenuMovePanel>& t);

  // Wires the arrows to the current level frame's MoveBack; once, when the bar is made.
  void Open();
  // Active exactly when the current level frame scrolls.
  void ShowHide();
};
