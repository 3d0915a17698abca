#pragma once
// Opens pop-up nodes over the frame shown. A node is built from the template "nodes/" + its name
// (below "Prefabs") on first use, attached to the shown frame and found there again later, so a
// hidden node is shown again rather than built twice. The name of the current node is kept, so
// that opening another one can close it and remember it in the new node.
//
//   MenuNode* menu = NodeManager::OpenNode<MenuNode>({}, true, true);

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/singleton.hpp"
#include "screens/node.hpp"

class NodeManager {
 public:
  NodeManager() = delete;

  // Empty: none.
  static inline std::string currentNodeName;

  // Opens the node named after T (its registered class name). `folderName` is not used.
  template <class T>
  static T* OpenNode(std::string_view folderName, bool isCloseLastNode, bool isAddToRecord) {
    (void)folderName;
    return dynamic_cast<T*>(OpenNode(NameOf<T>(), isCloseLastNode, isAddToRecord));
  }
  // isCloseLastNode: close the current node (when it is another one) and record it in the new
  // node's lastNodeList. isAddToRecord: the opened node becomes the current one.
  // Nothing when the node could not be built.
  static Node* OpenNode(const std::string& nodeName, bool isCloseLastNode, bool isAddToRecord);

  // The first node of the shown frame, inactive ones included, whose object name begins
  // `nodeName`; nothing when there is none.
  static Node* GetNode(const std::string& nodeName);
  template <class T>
  static T* GetNode() {
    return dynamic_cast<T*>(GetNode(NameOf<T>()));
  }

  // Closes the node (without reopening the one it replaced), or logs that it does not exist.
  static void CloseTargetNode(const std::string& nodeName);
  template <class T>
  static void CloseTargetNode() {
    CloseTargetNode(NameOf<T>());
  }

 private:
  template <class T>
  static std::string NameOf() {
    return SingletonTypeName(typeid(T));
  }
  // Finds the node and brings it to the front, or builds and attaches it; then opens it.
  static Node* CreateNode(const std::string& nodeName);
};
