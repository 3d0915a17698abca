// Reading template JSON into the cached node tree.
#include <algorithm>
#include <map>

#include "engine/core/json_position.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

struct ParseScope {
  std::string templateName;
  void Warn(const std::string& objectPath, const std::string& problem) const {
    LogWarning("template '" + templateName + "', object '" + objectPath + "': " + problem);
  }
};

template <class V>
void ReadVec(const Json& j, const char* key, std::optional<V>& out, const ParseScope& scope, const std::string& path) {
  auto it = j.find(key);
  if (it == j.end()) return;
  V v{};
  if (it->is_number() && std::is_same_v<V, Vec3>) {  // a single number: uniform scale or z rotation
    const float f = it->get<float>();
    if constexpr (std::is_same_v<V, Vec3>) v = std::string_view(key) == "rotation" ? Vec3{0, 0, f} : Vec3{f, f, 1};
    out = v;
    return;
  }
  const int count = std::is_same_v<V, Vec3> ? 3 : 2;
  if (!DecodeVector(*it, &v.x, count)) {
    scope.Warn(path, std::string("rect value '") + key + "' is not a vector");
    return;
  }
  if constexpr (std::is_same_v<V, Vec3>)
    if (std::string_view(key) == "scale" && it->is_array() && it->size() == 2) v.z = 1;
  out = v;
}

RectSpec ReadRect(const Json& j, const ParseScope& scope, const std::string& path) {
  RectSpec r;
  if (!j.is_object()) return r;
  ReadVec(j, "anchorMin", r.anchorMin, scope, path);
  ReadVec(j, "anchorMax", r.anchorMax, scope, path);
  std::optional<Vec2> anchor;
  ReadVec(j, "anchor", anchor, scope, path);
  if (anchor) r.anchorMin = r.anchorMax = anchor;
  ReadVec(j, "pivot", r.pivot, scope, path);
  ReadVec(j, "pos", r.anchoredPosition, scope, path);
  ReadVec(j, "size", r.sizeDelta, scope, path);
  ReadVec(j, "offsetMin", r.offsetMin, scope, path);
  ReadVec(j, "offsetMax", r.offsetMax, scope, path);
  ReadVec(j, "rotation", r.rotation, scope, path);
  ReadVec(j, "scale", r.scale, scope, path);
  if (auto z = j.find("z"); z != j.end() && z->is_number()) r.z = z->get<float>();
  static const char* const kKnown[] = {"anchorMin", "anchorMax", "anchor", "pivot", "pos", "size",
                                       "offsetMin", "offsetMax", "rotation", "scale", "z"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
      scope.Warn(path, "unknown rect value '" + it.key() + "'");
  return r;
}

TemplateNode ReadNode(const Json& j, const ParseScope& scope, const std::string& parentPath) {
  TemplateNode node;
  if (!j.is_object()) {
    scope.Warn(parentPath, "a child is not a JSON object");
    return node;
  }
  node.name = j.value("name", std::string());
  if (auto t = j.find("template"); t != j.end() && t->is_string()) node.nestedTemplate = t->get<std::string>();
  if (node.name.empty() && node.nestedTemplate.empty()) node.name = "GameObject";
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  if (auto a = j.find("active"); a != j.end() && a->is_boolean()) node.active = a->get<bool>();
  if (auto t = j.find("tag"); t != j.end() && t->is_string()) node.tag = t->get<std::string>();
  if (auto l = j.find("layer"); l != j.end() && l->is_number_integer()) node.layer = l->get<int>();
  if (auto r = j.find("rect"); r != j.end()) node.rect = ReadRect(*r, scope, node.path);

  if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
    for (const Json& c : *comps) {
      const std::string typeName = c.value("type", std::string());
      const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
      if (!type) {
        scope.Warn(node.path, "unknown component '" + typeName + "'");
        continue;
      }
      TemplateNode::ComponentSpec wanted{type, {}, std::nullopt};
      for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled") {
          if (it->is_boolean())
            wanted.enabled = it->get<bool>();
          else
            scope.Warn(node.path, "component '" + typeName + "': \"enabled\" is " + it->dump() + ", not true or false");
          continue;
        }
        const FieldInfo* field = type->FindField(it.key());
        if (!field) {
          scope.Warn(node.path, "component '" + typeName + "' has no field '" + it.key() + "'");
          continue;
        }
        wanted.fields.emplace_back(field, it.value());
      }
      node.components.push_back(std::move(wanted));
    }
  }
  if (auto kids = j.find("children"); kids != j.end() && kids->is_array())
    for (const Json& c : *kids) node.children.push_back(ReadNode(c, scope, node.path));
  static const char* const kKnown[] = {"name", "template", "active", "tag", "layer", "rect", "components", "children"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
      scope.Warn(node.path, "unknown member '" + it.key() + "'");
  return node;
}


std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> Templates::Parse(std::string_view name, std::string_view text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    const auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    LogError("template '" + std::string(name) + "': malformed JSON at line " + std::to_string(line) +
             ", column " + std::to_string(column) + ": " + e.what());
    return nullptr;
  }
  auto tmpl = std::make_shared<ObjectTemplate>();
  tmpl->name = std::string(name);
  tmpl->root = ReadNode(j, ParseScope{tmpl->name}, "");
  return tmpl;
}

std::shared_ptr<const ObjectTemplate> Templates::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const ObjectTemplate> tmpl;
  if (auto file = Resources::ResolveFile(path, {".json"}))
    if (auto text = Resources::ReadFile(*file)) tmpl = Parse(path, *text);
  cache.emplace(std::string(path), tmpl);
  return tmpl;
}

void Templates::ClearCache() { Cache().clear(); }

}  // namespace engine
