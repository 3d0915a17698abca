/*
 * Puts an item's sprite into the close-up picture; with no icon, or no sprite of that name,
 * SetIcon returns before it changes anything.
 */
#include "levelplay/show_node.hpp"

#include "core/resources_manager.hpp"
#include "core/util_path.hpp"

void ShowNode::Describe(engine::TypeBuilder<ShowNode>& t) {
  Node::Describe(t);
  t.Field("icon", &ShowNode::icon);
}
ENGINE_REGISTER_COMPONENT(ShowNode);

void ShowNode::SetIcon(const std::string& goodsName) {
  if (!icon) return;
  auto sprite = ResourcesManager::Instance()->GetSprite(UtilPath::goods + goodsName);
  if (!sprite) return;
  icon->sprite = sprite;
  icon->SetNativeSize();
}
