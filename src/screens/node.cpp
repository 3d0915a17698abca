/*
 * Runs a pop-up's life: Init wires the close button and hides the node, Open shows it, and Close
 * hides or destroys it, first reopening its predecessor when asked.
 */
#include "screens/node.hpp"

#include "engine/core/world.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/node_manager.hpp"

ENGINE_REGISTER_COMPONENT(Node);

void Node::Init() {
  if (engine::GameObject* button = btnClose.get())
    UGUIEventListener::Get(button)->onClick +=
        UGUIEventListener::VoidDelegate::Bind(this, [this](engine::GameObject*) { Close(false); });
  gameObject().SetActive(false);
}

void Node::Open() { gameObject().SetActive(true); }

void Node::Close(bool isOpenLast) {
  // A node destroyed earlier this frame is already gone for the game.
  if (gameObject().destroyPending()) return;
  if (isOpenLast) {
    if (!lastNodeList.empty()) {
      const std::string last = lastNodeList.back();
      // Both flags are false because this node is put away below and the reopened one must not
      // record it as its predecessor; the current name is therefore set by hand.
      Node* reopened = NodeManager::OpenNode(last, false, false);
      lastNodeList.pop_back();
      NodeManager::currentNodeName = reopened ? reopened->gameObject().name() : std::string();
    } else {
      NodeManager::currentNodeName.clear();
    }
  }
  if (windowCloseMode == NodeCloseMode::Destroy) gameObject().world().Destroy(&gameObject());
  else gameObject().SetActive(false);
}
