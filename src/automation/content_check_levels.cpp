// Each level of the game (a record of the progress table, or named by the item, hint or
// collection table, or having a template) has its progress record, a hint, and a template: the
// level pop-up's "next" and the level select open any of them. A level's items' use zones are
// objects of its template (or names its script gives them while playing, as a RuntimeName
// declares), and its script's reference fields all find an object.
#include <algorithm>
#include <set>

#include "automation/content_check_context.hpp"
#include "core/util_path.hpp"
#include "engine/core/field_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/runtime_name.hpp"

namespace {

std::set<int> LevelsNamed(const ContentTables& tables) {
  std::set<int> levels;
  for (const auto& h : tables.hints) levels.insert(h.Level);
  for (const auto& g : tables.goods) levels.insert(g.CurLevel);
  for (const auto& c : tables.collects) levels.insert(c.Level);
  for (const auto& l : tables.levels) levels.insert(l.id);
  for (const auto& path : ListResources(kLevelTemplateFolder, ".json"))
    if (auto level = LevelOfTemplate(path)) levels.insert(*level);
  return levels;
}

// Names the level's script gives objects while playing, as their RuntimeName components declare.
std::set<std::string> RuntimeNames(const engine::GameObject& root) {
  std::set<std::string> names;
  for (const RuntimeName* r : root.GetComponentsInChildren<RuntimeName>(true)) names.insert(r->names.begin(), r->names.end());
  return names;
}

void CheckUseTargets(int level, const engine::GameObject& root, const ContentTables& tables, ContentReport& report) {
  const std::string file = TextFileName("Config/Goods");
  const std::set<std::string> renamed = RuntimeNames(root);
  for (const auto& g : tables.goods) {
    if (g.CurLevel != level) continue;
    for (const auto& zone : g.UseTarget)
      if (root.name() != zone && !root.FindDeep(zone) && !renamed.count(zone))
        report.Add(file, "item '" + g.IconID + "' (level " + std::to_string(level) + "): UseTarget '" + zone +
                             "' names no object of " + LevelTemplatePath(level));
  }
}

// The script sits on the template's root; an unset reference field binds to the descendant named
// like the field, so after instantiation an empty one has nothing to work on.
void CheckLevelScript(int level, const engine::GameObject& root, const std::string& file, ContentReport& report) {
  const std::string className = UtilPath::frameLv + std::to_string(level);
  const engine::Component* script = nullptr;
  for (const auto& c : root.components())
    if (c->typeInfo() && c->typeInfo()->name == className) script = c.get();
  if (!script) {
    if (engine::TypeRegistry::Instance().Find(className))
      report.Add(file, "the root carries no level script " + className);
    return;
  }
  const engine::EncodeContext encode{&root, nullptr};
  for (const auto& field : script->typeInfo()->fields) {
    if (!field.isReference || !field.encode(*script, encode).is_null()) continue;
    std::string why;
    if (const engine::GameObject* named = root.FindDeep(field.name))
      why = "finds the object '" + named->PathBelow(&root) + "', which lacks the component it needs";
    else
      why = "has no object to bind to: the template sets none that exists and no object below the root is named '" +
            field.name + "'";
    report.Add(file, className + " field '" + field.name + "' " + why);
  }
}

}  // namespace

void CheckLevels(ContentContext& ctx) {
  const ContentTables& t = ctx.tables;
  const std::string levelFile = TextFileName("Config/Level");
  const std::string tipFile = TextFileName("Config/Tip");
  for (int level : LevelsNamed(t)) {
    const std::string label = "level " + std::to_string(level);
    if (std::none_of(t.levels.begin(), t.levels.end(), [&](const LevelData& l) { return l.id == level; }))
      ctx.report.Add(levelFile, label + " has no LevelData record");
    if (std::none_of(t.hints.begin(), t.hints.end(), [&](const LevelHint& h) { return h.Level == level; }))
      ctx.report.Add(tipFile, label + " has no LevelHint record");

    const std::string path = LevelTemplatePath(level);
    const std::string file = path + ".json";
    const auto instance = ctx.instances.find(path);
    if (instance == ctx.instances.end()) {
      // A template that exists but did not load has been reported already.
      if (!engine::Resources::ResolveFile(path, {".json"}))
        ctx.report.Add(file, "missing: " + label + " has no template");
      continue;
    }
    CheckUseTargets(level, *instance->second, t, ctx.report);
    CheckLevelScript(level, *instance->second, file, ctx.report);
  }
}
