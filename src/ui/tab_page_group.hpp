#pragma once
// The shared state of a row of tabs: the page shown and the tab selected.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

class Tab;

class TabPageGroup : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> currentDisplayPage;
  engine::Ref<Tab> currentSelectTab;

  static void Describe(engine::TypeBuilder<TabPageGroup>& t);
};
