#pragma once
// What field decoding and encoding need to know about the object tree they work in.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

// Decoding a template: object references are paths relative to the template's root and are
// resolved once the whole tree exists.
struct DecodeContext {
  std::string templateName;
  std::string objectPath;
  std::string fieldName;
  struct PendingReference {
    std::string path;
    std::function<void(GameObject*)> assign;
    std::string templateName, objectPath, fieldName;
  };
  std::vector<PendingReference>* pending = nullptr;
  // References that point outside a copied subtree ({"external": index}).
  const std::vector<Ref<GameObject>>* externals = nullptr;

  void Warn(const std::string& problem) const;
  void ResolveLater(std::string path, std::function<void(GameObject*)> assign) const;
};

// Encoding a subtree: references inside it become relative paths, others become externals.
struct EncodeContext {
  const GameObject* root = nullptr;
  std::vector<Ref<GameObject>>* externals = nullptr;
  nlohmann::json ReferenceTo(const GameObject* target) const;
};

}  // namespace engine
