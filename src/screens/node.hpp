#pragma once
// A pop-up panel shown over the current frame (level-over, hints, pause menu, guide ...), on the
// root of its template. NodeManager builds it on first use and finds it again by name; Init runs
// once per build, Open and Close at every showing.

#include <string>
#include <vector>

#include "engine/core/enum_traits.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "screens/behavior_wrapper.hpp"

// Hide: closing deactivates the node, which stays attached and is reused.
// Destroy: closing destroys it; the next opening builds it again.
enum class NodeCloseMode { Hide = 0, Destroy = 1 };

class Node : public BehaviorWrapper {
 public:
  engine::Ref<engine::GameObject> btnClose;  // may be none
  NodeCloseMode windowCloseMode = NodeCloseMode::Hide;
  std::vector<std::string> lastNodeList;  // nodes closed when this one opened, oldest first
  std::string nodeName;                   // the name it was built under

  // Shared by the node classes, which have no template fields of their own to add.
  template <class T>
  static void Describe(engine::TypeBuilder<T>& t) {
    t.Field("btnClose", &Node::btnClose).Field("windowCloseMode", &Node::windowCloseMode);
  }

  // Wires the close button (adding to whatever it already does), then hides the node.
  void Init() override;
  virtual void Open();
  // isOpenLast: reopen the node this one closed when it opened, and make that one current.
  virtual void Close(bool isOpenLast);
};

ENGINE_ENUM_NAMES(NodeCloseMode, {"Hide", NodeCloseMode::Hide}, {"Destroy", NodeCloseMode::Destroy});
