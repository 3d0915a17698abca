#include "levelplay/begin_node.hpp"

void BeginNode::Describe(engine::TypeBuilder<BeginNode>& t) {
  Node::Describe(t);
  t.Field("anim", &BeginNode::anim).Method("FanRen", &BeginNode::FanRen).Method("CloseNode", &BeginNode::CloseNode);
}
ENGINE_REGISTER_COMPONENT(BeginNode);

// Showing the node enables its animator, which starts the story from its first panel.
void BeginNode::Open() { Node::Open(); }

void BeginNode::CloseNode() { Close(false); }
