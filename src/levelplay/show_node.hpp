#pragma once
// A close-up of one item's picture.

#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "screens/node.hpp"

class ShowNode : public Node {
 public:
  engine::Ref<engine::Image> icon;

  static void Describe(engine::TypeBuilder<ShowNode>& t);
  // Shows "Goods/" + goodsName at its natural size; an unknown item leaves the picture as it was.
  void SetIcon(const std::string& goodsName);
};
