/*
 * Finds or builds pop-up nodes under the shown frame and keeps the chain that lets one node return
 * to another. OpenNode gets the node from CreateNode, already open, then closes the current one
 * and stores its name in the new node's lastNodeList, which Node::Close reads. The current node is
 * kept as a name that GetNode resolves against the live objects at each call, so a node lost with
 * its frame is simply not found.
 */
#include "screens/node_manager.hpp"

#include <vector>

#include "core/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/level_frame.hpp"
#include "screens/frame_manager.hpp"
#include "ui/ui_utils.hpp"

Node* NodeManager::OpenNode(const std::string& nodeName, bool isCloseLastNode, bool isAddToRecord) {
  Node* node = CreateNode(nodeName);
  if (!node) {
    engine::Log("打开失败!");
    return nullptr;
  }
  Node* current = GetNode(currentNodeName);
  if (isCloseLastNode && current && current != node) {
    // With A current, opening B leaves A at the end of B's list, and B's Close(true) then reopens
    // A. Close(false) below keeps A from reopening its own predecessor.
    node->lastNodeList.push_back(current->nodeName);
    current->Close(false);
  }
  if (isAddToRecord) currentNodeName = node->gameObject().name();
  return node;
}

Node* NodeManager::CreateNode(const std::string& nodeName) {
  if (nodeName.empty()) return nullptr;
  Node* node = GetNode(nodeName);
  if (node) {
    node->gameObject().SetAsLastSibling();
  } else {
    const std::string loadPath = "nodes/" + nodeName;
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* made = resources ? resources->GetSceneObject(loadPath, nodeName, nullptr) : nullptr;
    if (!made) {
      engine::LogError("错误! 找不到路径: " + loadPath);
      return nullptr;
    }
    node = made->GetComponent<Node>();
    if (!node) {
      engine::LogError("node template '" + loadPath + "' has no Node component on its root");
      made->world().Destroy(made);
      return nullptr;
    }
    node->nodeName = nodeName;
    // Runs only for a fresh build, since Init adds a click handler that a second run would double.
    node->Init();
    FrameManager* frames = FrameManager::Instance();
    engine::GameObject* frame = nullptr;
    if (frames && frames->CurrentFrame()) frame = &frames->CurrentFrame()->gameObject();
    else if (frames && frames->MainFrame()) frame = &frames->MainFrame()->gameObject();
    if (frame) UIUtils::AttachAndReset(made, frame);
    made->SetAsLastSibling();
  }
  node->Open();
  return node;
}

Node* NodeManager::GetNode(const std::string& nodeName) {
  if (nodeName.empty()) return nullptr;
  FrameManager* frames = FrameManager::Instance();
  if (!frames) return nullptr;
  engine::GameObject* frame = nullptr;
  if (frames->MainFrame()) frame = &frames->MainFrame()->gameObject();
  else if (frames->CurrentFrame()) frame = &frames->CurrentFrame()->gameObject();
  if (!frame) return nullptr;
  for (Node* node : frame->GetComponentsInChildren<Node>(true)) {
    // A node closed in Destroy mode this frame is gone, though its object lingers until the end
    // of the frame: reopening it would show a node about to vanish.
    if (node->gameObject().destroyPending()) continue;
    // The object's name must begin the requested one, not the reverse: an object "Menu" answers to
    // "MenuNode", so no node's name should be the start of another's.
    if (nodeName.starts_with(node->gameObject().name())) return node;
  }
  return nullptr;
}

void NodeManager::CloseTargetNode(const std::string& nodeName) {
  if (Node* node = GetNode(nodeName)) node->Close(false);
  else engine::Log("指定Node:" + nodeName + "不存在");
}
