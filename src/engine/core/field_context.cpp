/*
 * Queues the object references met while decoding, and turns object pointers into paths or
 * external indices when encoding.
 */
#include "engine/core/field_context.hpp"

#include "engine/platform/log.hpp"

namespace engine {

void DecodeContext::Warn(const std::string& problem) const {
  LogWarning("template '" + templateName + "', object '" + objectPath + "', field '" + fieldName +
             "': " + problem);
}

void DecodeContext::ResolveLater(std::string path, std::function<void(GameObject*)> assign) const {
  // With no list to queue in, the reference is dropped and assign is not called.
  if (!pending) return;
  pending->push_back({std::move(path), std::move(assign), templateName, objectPath, fieldName});
}

nlohmann::json EncodeContext::ReferenceTo(const GameObject* target) const {
  if (!target) return nullptr;
  if (root && (target == root || target->IsDescendantOf(root))) {
    const std::string path = target->PathBelow(root);
    return path.empty() ? "." : path;
  }
  if (!externals) return nullptr;
  // The index written is that of the slot just added, so a target referenced twice takes two
  // slots.
  externals->emplace_back(const_cast<GameObject*>(target));
  return nlohmann::json{{"external", externals->size() - 1}};
}

}  // namespace engine
