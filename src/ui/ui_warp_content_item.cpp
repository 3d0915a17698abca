/*
 * Moves, renames and fills an item when its index changes, using its list's grid and callback.
 */
#include "ui/ui_warp_content_item.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/type_registry.hpp"
#include "ui/ui_warp_content.hpp"

ENGINE_REGISTER_COMPONENT(UIWarpContentItem);

void UIWarpContentItem::SetIndex(int value) {
  index = value;
  UIWarpContent* list = warpContent.get();
  // Without a list the index is still stored, but nothing else happens.
  if (!list) return;
  rect().SetLocalPosition(list->getLocalPositionByIndex(value));
  gameObject().SetName(std::to_string(value));
  if (value >= 0 && list->onInitializeItem) list->onInitializeItem(&gameObject(), value);
}
