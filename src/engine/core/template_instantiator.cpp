// Building objects from a parsed template, and copying live subtrees through templates.
#include <algorithm>
#include <map>

#include "engine/core/json_read.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// Writes just the values the template gave. On a nested template's root this runs a second time
// with the outer node's rect, so what that node leaves out keeps the nested template's value.
void ApplyRect(RectTransform& r, const RectSpec& s) {
  if (s.anchorMin) r.anchorMin = *s.anchorMin;
  if (s.anchorMax) r.anchorMax = *s.anchorMax;
  if (s.pivot) r.pivot = *s.pivot;
  if (s.sizeDelta) r.sizeDelta = *s.sizeDelta;
  if (s.anchoredPosition) r.anchoredPosition = *s.anchoredPosition;
  if (s.offsetMin) r.SetOffsetMin(*s.offsetMin);
  if (s.offsetMax) r.SetOffsetMax(*s.offsetMax);
  if (s.z) r.localZ = *s.z;
  if (s.rotation) r.localEulerAngles = *s.rotation;
  if (s.scale) r.localScale = *s.scale;
}

// A component touched by this instantiation, with the fields whose template value decoded.
// BindByName leaves those fields alone.
struct Built {
  Component* component;
  std::vector<const FieldInfo*> setFields;
};

// State of a single instantiation. BuildTemplate and BuildNode call each other through nested
// templates while built_, rootActive_ and the two counters span all of them; only the list of
// pending references belongs to one template.
class Builder {
 public:
  Builder(World& world, const std::vector<Ref<GameObject>>* externals) : world_(world), externals_(externals) {}

  // Builds one template's tree (its own references resolve against its own root).
  GameObject* BuildTemplate(const ObjectTemplate& tmpl, GameObject* parent, bool forceInactive) {
    // Counts templates inside templates, not child objects: the outermost is 1, so the 17th level
    // is refused. The early return must undo the increment itself, or siblings built later would
    // start too deep.
    if (++depth_ > kMaxDepth) {
      LogError("template '" + tmpl.name + "': nested templates go deeper than " + std::to_string(kMaxDepth));
      --depth_;
      return nullptr;
    }
    // References are collected first and resolved once this template's tree stands, because a
    // field may point at an object that is built after it.
    std::vector<DecodeContext::PendingReference> pending;
    GameObject* root = BuildNode(tmpl.root, tmpl.name, parent, pending, forceInactive, true);
    if (root) Resolve(root, pending);
    --depth_;
    return root;
  }

  // Fills references no template set with the object FindDeep finds under the field's own name,
  // starting at the component's object. It needs the finished tree and the setFields of every
  // nested level, so it runs once, after the outermost BuildTemplate.
  void BindByName() {
    for (auto& b : built_) {
      const TypeInfo* type = b.component->typeInfo();
      for (const FieldInfo& f : type->fields) {
        if (!f.isReference || !f.bindTo) continue;
        if (std::find(b.setFields.begin(), b.setFields.end(), &f) != b.setFields.end()) continue;
        if (GameObject* target = b.component->gameObject().FindDeep(f.name)) f.bindTo(*b.component, *target);
      }
    }
  }

 private:
  static constexpr int kMaxDepth = 16;
  static constexpr int kMaxObjects = 20000;  // per instantiation; the largest scene has a few hundred

  GameObject* BuildNode(const TemplateNode& node, const std::string& tmplName, GameObject* parent,
                        std::vector<DecodeContext::PendingReference>& pending, bool forceInactive, bool isRoot) {
    GameObject* obj = nullptr;
    bool active = node.active.value_or(true);
    if (!node.nestedTemplate.empty()) {
      auto nested = Templates::Load(node.nestedTemplate);
      if (!nested) {
        LogWarning("template '" + tmplName + "', object '" + node.path + "': no template '" + node.nestedTemplate + "'");
        return nullptr;
      }
      // Built inactive even when the nested root is active, so that the overrides below reach its
      // components before they wake. Its own flag waits in rootActive_.
      obj = BuildTemplate(*nested, parent, true);
      if (!obj) return nullptr;
      // An unnamed node keeps the name the nested template gave its root.
      if (!node.name.empty()) obj->SetName(node.name);
      // The outer node's "active" wins; without one, the flag parked by the nested build is used.
      active = node.active.value_or(ActiveOf(obj));
    } else {
      // Depth alone does not bound a template that holds itself several times (6^16 objects).
      if (++objects_ > kMaxObjects) {
        // The counter goes on rising past the limit, so this equality holds once and the error is
        // logged a single time.
        if (objects_ == kMaxObjects + 1)
          LogError("template '" + tmplName + "': more than " + std::to_string(kMaxObjects) +
                   " objects; the rest are left out");
        return nullptr;
      }
      obj = world_.CreateObject(node.name, parent, false);
    }
    // From here on a plain object and a nested template's root are treated alike: for the latter
    // these steps override what was built, and the children are added to those it already has.
    if (node.tag) obj->SetTag(*node.tag);
    if (node.layer) obj->SetLayer(*node.layer);
    ApplyRect(obj->rect(), node.rect);
    for (const auto& wanted : node.components) ApplyComponent(*obj, wanted, tmplName, node.path, pending);
    for (const auto& child : node.children) BuildNode(child, tmplName, obj, pending, false, false);
    // A template's root stays inactive until the whole tree is built, so nothing wakes half-made;
    // below it, the flags can be set at once.
    if (isRoot && forceInactive) {
      // If this template's root is itself a nested template, the entry exists already and the
      // outer result replaces it.
      rootActive_[obj] = active;
    } else {
      // A nested template placed as a child also ends here, getting its real flag after its
      // overrides are in.
      obj->SetActive(active);
    }
    return obj;
  }

  void ApplyComponent(GameObject& obj, const TemplateNode::ComponentSpec& wanted, const std::string& tmplName,
                      const std::string& path, std::vector<DecodeContext::PendingReference>& pending) {
    Component* target = nullptr;
    Built* record = nullptr;
    for (auto& c : obj.components())  // a nested template's component is overridden, not doubled
      if (c->typeInfo() == wanted.type) target = c.get();
    if (target) {
      // Reusing the record adds the outer template's fields to the nested one's, so BindByName
      // sees both as set.
      for (auto& b : built_)
        if (b.component == target) record = &b;
    } else {
      target = obj.AddComponent(wanted.type->Create());
    }
    if (!record) {
      built_.push_back({target, {}});
      // Points into built_, so it is good only until the next push_back; it is not kept beyond
      // this call.
      record = &built_.back();
    }
    DecodeContext ctx{tmplName, path, "", &pending, externals_};
    for (const auto& [field, value] : wanted.fields) {
      ctx.fieldName = field->name;
      // A value that does not decode stays out of setFields, so a reference field can still be
      // bound by name.
      if (!field->decode(*target, value, ctx)) {
        ctx.Warn("value " + json::Excerpt(value) + " does not fit the field");
        continue;
      }
      record->setFields.push_back(field);
    }
    if (wanted.enabled) {
      // Set before the object wakes, so a switched-off behaviour never runs its OnEnable.
      if (auto* behaviour = dynamic_cast<Behaviour*>(target))
        behaviour->SetEnabled(*wanted.enabled);
      else
        ctx.Warn("\"enabled\" is for behaviours; '" + wanted.type->name + "' cannot be switched off");
    }
  }

  // Paths start at the given template's root; an empty path or "." means the root itself.
  void Resolve(GameObject* root, std::vector<DecodeContext::PendingReference>& pending) {
    for (auto& p : pending) {
      GameObject* target = (p.path.empty() || p.path == ".") ? root : root->Find(p.path);
      if (!target)
        LogWarning("template '" + p.templateName + "', object '" + p.objectPath + "', field '" + p.fieldName +
                   "': no object at '" + p.path + "'");
      // Runs for a missing target too, handing over null after the warning. The field still counts
      // as set, so BindByName does not look for a substitute.
      p.assign(target);
    }
  }

 public:
  // Root objects of nested templates were built inactive; give them their own flag back.
  bool ActiveOf(GameObject* o) const {
    auto it = rootActive_.find(o);
    return it == rootActive_.end() ? true : it->second;
  }

 private:
  World& world_;
  const std::vector<Ref<GameObject>>* externals_;
  std::vector<Built> built_;
  // Intended active flags of template roots, which stay switched off while they are built.
  std::map<GameObject*, bool> rootActive_;
  int depth_ = 0;
  int objects_ = 0;
};

}  // namespace

// The order matters: build everything inactive, bind leftover references by name, then switch the
// root on, so that components wake with their references in place. Returns null when the root
// could not be built.
GameObject* Templates::Instantiate(const ObjectTemplate& tmpl, GameObject* parent, World& world,
                                   const std::vector<Ref<GameObject>>* externals) {
  Builder builder(world, externals);
  GameObject* root = builder.BuildTemplate(tmpl, parent, true);
  if (!root) return nullptr;
  builder.BindByName();
  root->SetActive(builder.ActiveOf(root));
  return root;
}

// Writes a live subtree in the keys ReadNode and ReadRect understand, so Clone can feed it back
// through Parse. Position and size describe the rect, so the offset keys are not written.
Json Templates::Serialize(const GameObject& root, std::vector<Ref<GameObject>>* externals) {
  EncodeContext ctx{&root, externals};
  // A lambda cannot name itself, so it receives itself as the first argument to recurse into
  // children.
  auto encodeNode = [&](auto& self, const GameObject& o) -> Json {
    Json j;
    j["name"] = o.name();
    // The object's own flag, not whether its parents are active; a copy made under an inactive
    // parent keeps the right setting.
    j["active"] = o.activeSelf();
    j["tag"] = o.tag();
    j["layer"] = o.layer();
    const RectTransform& r = o.rect();
    j["rect"] = {{"anchorMin", {r.anchorMin.x, r.anchorMin.y}}, {"anchorMax", {r.anchorMax.x, r.anchorMax.y}},
                 {"pivot", {r.pivot.x, r.pivot.y}},          {"pos", {r.anchoredPosition.x, r.anchoredPosition.y}},
                 {"size", {r.sizeDelta.x, r.sizeDelta.y}},    {"z", r.localZ},
                 {"rotation", {r.localEulerAngles.x, r.localEulerAngles.y, r.localEulerAngles.z}},
                 {"scale", {r.localScale.x, r.localScale.y, r.localScale.z}}};
    Json comps = Json::array();
    for (const auto& c : o.components()) {
      const TypeInfo* type = c->typeInfo();
      if (!type) {
        LogWarning("object '" + o.path() + "': a component of an unregistered class cannot be copied");
        continue;
      }
      Json cj{{"type", type->name}};
      // Each registered field is written, even at its default. Members the class did not register
      // are not carried into a copy.
      for (const FieldInfo& f : type->fields) cj[f.name] = f.encode(*c, ctx);
      if (auto* behaviour = dynamic_cast<const Behaviour*>(c.get()); behaviour && !behaviour->enabled())
        cj["enabled"] = false;
      comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json kids = Json::array();
    for (std::size_t i = 0; i < o.childCount(); ++i) kids.push_back(self(self, *o.child(i)));
    j["children"] = std::move(kids);
    return j;
  };
  return encodeNode(encodeNode, root);
}

// Copies by serializing to text, parsing and instantiating, so a copy obeys the same depth and
// object limits as a file template and can come back null. The externals list filled by Serialize
// has to reach Instantiate unchanged.
GameObject* Templates::Clone(const GameObject& original, GameObject* parent) {
  std::vector<Ref<GameObject>> externals;
  const Json j = Serialize(original, &externals);
  ObjectTemplate tmpl;
  tmpl.name = "copy of " + original.path();
  auto parsed = Parse(tmpl.name, j.dump());
  if (!parsed) return nullptr;
  return Instantiate(*parsed, parent, original.world(), &externals);
}

}  // namespace engine
