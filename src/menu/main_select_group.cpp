/*
 * Compares the child count with the last one arranged at every LateUpdate, so a reorder that keeps
 * the count needs a direct call to Arrange.
 */
#include "menu/main_select_group.hpp"

#include "engine/core/game_object.hpp"

void MainSelectGroup::Describe(engine::TypeBuilder<MainSelectGroup>& t) {
  t.Field("cellSize", &MainSelectGroup::cellSize).Field("columns", &MainSelectGroup::columns).Field("rows", &MainSelectGroup::rows);
}
ENGINE_REGISTER_COMPONENT(MainSelectGroup);

void MainSelectGroup::LateUpdate() {
  if (gameObject().childCount() != arranged_) Arrange();
}

void MainSelectGroup::Arrange() {
  engine::GameObject& page = gameObject();
  arranged_ = page.childCount();
  if (columns <= 0) return;
  // With the default grid, child 5 is column 1, row 1 and lands at (-70, 70).
  for (std::size_t i = 0; i < page.childCount(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    page.child(i)->rect().anchoredPosition = {(column - (columns - 1) / 2.0f) * cellSize.x,
                                              ((rows - 1) / 2.0f - row) * cellSize.y};
  }
}
