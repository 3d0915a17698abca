#pragma once
// The guide picture; its template holds the picture and the close button, the node adds nothing.

#include "screens/node.hpp"

class GuideNode : public Node {
 public:
  static void Describe(engine::TypeBuilder<GuideNode>& t) { Node::Describe(t); }
};
