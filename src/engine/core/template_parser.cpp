// Reading template JSON into the cached node tree.
#include <algorithm>
#include <map>

#include "engine/core/field_codec.hpp"
#include "engine/core/json_position.hpp"
#include "engine/core/json_read.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// Carries the template's name down the recursive readers, so each warning can say which template
// and object it concerns.
struct ParseScope {
  std::string templateName;
  void Warn(const std::string& objectPath, const std::string& problem) const {
    LogWarning("template '" + templateName + "', object '" + objectPath + "': " + problem);
  }
};

// Leaves `out` empty when the key is absent or its value unusable, which ApplyRect takes as "do
// not touch". Only the unusable value is warned about.
template <class V>
void ReadVec(const Json& j, const char* key, std::optional<V>& out, const ParseScope& scope, const std::string& path) {
  auto it = j.find(key);
  if (it == j.end()) return;
  V v{};
  float f = 0;
  // For "rotation", 90 becomes (0, 0, 90); for "scale", 2 becomes (2, 2, 1). The inner `if
  // constexpr` is needed because the function is also compiled for Vec2, where assigning a Vec3
  // would not build.
  if (std::is_same_v<V, Vec3> && NumberAs(*it, f)) {  // a single number: uniform scale or z rotation
    if constexpr (std::is_same_v<V, Vec3>) v = std::string_view(key) == "rotation" ? Vec3{0, 0, f} : Vec3{f, f, 1};
    out = v;
    return;
  }
  const int count = std::is_same_v<V, Vec3> ? 3 : 2;
  // Fills the components through a pointer to x, which relies on x, y and z lying next to each
  // other as floats.
  if (!DecodeVector(*it, &v.x, count)) {
    scope.Warn(path, std::string("rect value '") + key + "' is not a vector");
    return;
  }
  // A scale of two numbers is flat: [2, 3] becomes (2, 3, 1), matching the single-number form.
  if constexpr (std::is_same_v<V, Vec3>)
    if (std::string_view(key) == "scale" && it->is_array() && it->size() == 2) v.z = 1;
  out = v;
}

// Bad entries are warned about and skipped one by one, so the remaining values still apply.
RectSpec ReadRect(const Json& j, const ParseScope& scope, const std::string& path) {
  RectSpec r;
  if (!j.is_object()) {
    scope.Warn(path, "\"rect\" is " + json::Excerpt(j) + ", not an object");
    return r;
  }
  ReadVec(j, "anchorMin", r.anchorMin, scope, path);
  ReadVec(j, "anchorMax", r.anchorMax, scope, path);
  std::optional<Vec2> anchor;
  ReadVec(j, "anchor", anchor, scope, path);
  // Shorthand for a point anchor: [0.5, 1] sets both corners to it, replacing anchorMin and
  // anchorMax if those were given as well.
  if (anchor) r.anchorMin = r.anchorMax = anchor;
  ReadVec(j, "pivot", r.pivot, scope, path);
  ReadVec(j, "pos", r.anchoredPosition, scope, path);
  ReadVec(j, "size", r.sizeDelta, scope, path);
  ReadVec(j, "offsetMin", r.offsetMin, scope, path);
  ReadVec(j, "offsetMax", r.offsetMax, scope, path);
  ReadVec(j, "rotation", r.rotation, scope, path);
  ReadVec(j, "scale", r.scale, scope, path);
  if (auto z = j.find("z"); z != j.end()) {
    float value = 0;
    if (NumberAs(*z, value)) r.z = value;
    else scope.Warn(path, "rect value 'z' is " + json::Excerpt(*z) + ", not a number");
  }
  // Has to list each key read above; one that is missing here would be applied and still reported
  // as unknown.
  static const char* const kKnown[] = {"anchorMin", "anchorMax", "anchor", "pivot", "pos", "size",
                                       "offsetMin", "offsetMax", "rotation", "scale", "z"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
      scope.Warn(path, "unknown rect value '" + it.key() + "'");
  return r;
}

// The member when it is of the wanted kind; otherwise nothing, with a warning naming it.
const Json* Member(const Json& j, const char* key, bool (Json::*isKind)() const noexcept, const char* kind,
                   const ParseScope& scope, const std::string& path) {
  // An absent member is normal and stays silent. The pointer returned leads into `j` and lives no
  // longer than it does.
  const auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (((*it).*isKind)()) return &*it;
  scope.Warn(path, std::string("\"") + key + "\" is " + json::Excerpt(*it) + ", not " + kind);
  return nullptr;
}

// Reads one object and, through "children", everything below it. A wrong member costs only itself:
// it is reported and left out, and reading goes on.
TemplateNode ReadNode(const Json& j, const ParseScope& scope, const std::string& parentPath) {
  TemplateNode node;
  if (!j.is_object()) {
    scope.Warn(parentPath, "a child is " + json::Excerpt(j) + ", not a JSON object");
    return node;
  }
  // The name is not known yet, so a warning about it shows "?" in its place.
  if (const Json* n = Member(j, "name", &Json::is_string, "a text", scope, parentPath + "/?")) node.name = n->get<std::string>();
  if (const Json* t = Member(j, "template", &Json::is_string, "a text", scope, parentPath + "/" + node.name))
    node.nestedTemplate = t->get<std::string>();
  // The default name is only for plain objects. With a nested template the name stays empty, which
  // tells BuildNode to keep the template's own.
  if (node.name.empty() && node.nestedTemplate.empty()) node.name = "GameObject";
  // Starts with the root's name: a child "Lid" of root "Pot" has the path "Pot/Lid". Used to
  // locate the object in warnings.
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  if (const Json* a = Member(j, "active", &Json::is_boolean, "true or false", scope, node.path)) node.active = a->get<bool>();
  if (const Json* t = Member(j, "tag", &Json::is_string, "a text", scope, node.path)) node.tag = t->get<std::string>();
  // The kind check passes any JSON number; reading it into an int then decides whether it will do
  // as a layer.
  if (const Json* l = Member(j, "layer", &Json::is_number, "a number", scope, node.path)) {
    int layer = 0;
    if (NumberAs(*l, layer)) node.layer = layer;
    else scope.Warn(node.path, "\"layer\" is " + json::Excerpt(*l) + ", not a whole number");
  }
  if (auto r = j.find("rect"); r != j.end()) node.rect = ReadRect(*r, scope, node.path);

  if (const Json* comps = Member(j, "components", &Json::is_array, "an array", scope, node.path)) {
    for (const Json& c : *comps) {
      if (!c.is_object()) {
        scope.Warn(node.path, "a component is " + json::Excerpt(c) + ", not an object with a \"type\"");
        continue;
      }
      const Json* typeMember = Member(c, "type", &Json::is_string, "a text", scope, node.path);
      const std::string typeName = typeMember ? typeMember->get<std::string>() : "";
      // Types are looked up while parsing, so they must be registered by then. A component dropped
      // here stays missing from the cached template until ClearCache.
      const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
      if (!type) {
        scope.Warn(node.path, "unknown component '" + typeName + "'");
        continue;
      }
      TemplateNode::ComponentSpec wanted{type, {}, std::nullopt};
      for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key() == "type") continue;
        // "type" and "enabled" are handled before the field lookup, so a registered field with
        // either name could not be set from a template.
        if (it.key() == "enabled") {
          if (it->is_boolean())
            wanted.enabled = it->get<bool>();
          else
            scope.Warn(node.path, "component '" + typeName + "': \"enabled\" is " + json::Excerpt(*it) + ", not true or false");
          continue;
        }
        const FieldInfo* field = type->FindField(it.key());
        if (!field) {
          scope.Warn(node.path, "component '" + typeName + "' has no field '" + it.key() + "'");
          continue;
        }
        // The raw JSON is stored and decoded anew for each instance. The FieldInfo pointer leads
        // into the type's vector, so no fields may be added to a type once templates refer to it.
        wanted.fields.emplace_back(field, it.value());
      }
      node.components.push_back(std::move(wanted));
    }
  }
  if (const Json* kids = Member(j, "children", &Json::is_array, "an array", scope, node.path))
    for (const Json& c : *kids) node.children.push_back(ReadNode(c, scope, node.path));
  static const char* const kKnown[] = {"name", "template", "active", "tag", "layer", "rect", "components", "children"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
      scope.Warn(node.path, "unknown member '" + it.key() + "'");
  return node;
}


// The transparent comparator `std::less<>` lets Load search with a string_view without building a
// string first.
std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> Templates::Parse(std::string_view name, std::string_view text) {
  // Nesting is bounded before anything walks the value (ReadNode recurses per child).
  if (json::NestingDepth(text) > json::kMaxDepth) {
    LogError("template '" + std::string(name) + "': nested deeper than " + std::to_string(json::kMaxDepth) + " levels");
    return nullptr;
  }
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1, with 0 for no position, while LineColumn is given an offset
    // from 0: byte 1 becomes offset 0, and 0 stays 0 instead of wrapping round.
    const auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    LogError("template '" + std::string(name) + "': malformed JSON at line " + std::to_string(line) +
             ", column " + std::to_string(column) + ": " + json::Excerpt(std::string_view(e.what()), 160));
    return nullptr;
  } catch (const Json::exception& e) {  // a number too large for a double (1e400)
    LogError(std::string("template '" + std::string(name) + "'") + ": unreadable JSON: " + json::Excerpt(std::string_view(e.what()), 160));
    return nullptr;
  }
  auto tmpl = std::make_shared<ObjectTemplate>();
  tmpl->name = std::string(name);
  // The empty parent path makes the root's path just its name.
  tmpl->root = ReadNode(j, ParseScope{tmpl->name}, "");
  return tmpl;
}

// Failures are cached as null too, so a missing or malformed template is neither read nor logged
// by Parse again until ClearCache. The key is the path exactly as given, so two spellings of one
// file are parsed separately.
std::shared_ptr<const ObjectTemplate> Templates::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const ObjectTemplate> tmpl;
  if (auto file = Resources::ResolveFile(path, {".json"}))
    if (auto text = Resources::ReadFile(*file)) tmpl = Parse(path, *text);
  cache.emplace(std::string(path), tmpl);
  return tmpl;
}

// Templates someone still holds survive through their shared_ptr; the next Load reads the file
// again.
void Templates::ClearCache() { Cache().clear(); }

}  // namespace engine
