#pragma once
// The opening story: its animator plays the story when the node is shown, and the clip's last
// event (CloseNode) closes the node.

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "screens/node.hpp"

class BeginNode : public Node {
 public:
  engine::Ref<engine::Animator> anim;

  static void Describe(engine::TypeBuilder<BeginNode>& t);

  void Open() override;
  // Kept for the story clip to call; it has nothing to do.
  void FanRen() {}
  void CloseNode();
};
