#pragma once
// Object templates: JSON descriptions of object trees (see docs/content.md). A template is
// parsed once and cached; instantiating it only builds objects.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct TypeInfo;
struct FieldInfo;
class World;

struct RectSpec {
  std::optional<Vec2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax;
  std::optional<float> z;
  std::optional<Vec3> rotation, scale;
};

struct TemplateNode {
  std::string name;
  std::optional<bool> active;
  std::optional<std::string> tag;
  std::optional<int> layer;
  RectSpec rect;
  struct ComponentSpec {
    const TypeInfo* type = nullptr;
    std::vector<std::pair<const FieldInfo*, Json>> fields;
    std::optional<bool> enabled;  // "enabled": a behaviour that starts switched off
  };
  std::vector<ComponentSpec> components;
  std::vector<TemplateNode> children;
  std::string nestedTemplate;  // this node is an instance of another template
  std::string path;            // below the template root, for messages
};

struct ObjectTemplate {
  std::string name;
  TemplateNode root;
};

class Templates {
 public:
  // By path below the assets root (".json" optional); cached, misses included.
  static std::shared_ptr<const ObjectTemplate> Load(std::string_view path);
  // Parses template text; malformed JSON logs the position and yields nothing.
  static std::shared_ptr<const ObjectTemplate> Parse(std::string_view name, std::string_view json);
  // Builds the objects under `parent` (nullptr: the scene root) and wakes them when active.
  static GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent, World& world,
                                 const std::vector<Ref<GameObject>>* externals = nullptr);
  // Copies a live subtree; references inside it point into the copy, others are kept.
  static GameObject* Clone(const GameObject& original, GameObject* parent);
  // The template text that rebuilds a subtree (registered components only).
  static Json Serialize(const GameObject& root, std::vector<Ref<GameObject>>* externals);
  static void ClearCache();
};

}  // namespace engine
