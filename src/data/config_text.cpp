#include "data/config_text.hpp"

#include "core/json_text.hpp"
#include "core/resources_manager.hpp"
#include "engine/core/resources.hpp"

namespace {
// The same rule for callers outside any world (tools, tests of the tables alone).
std::string LoadWithoutWorld(const std::string& name) {
  if (auto text = engine::Resources::LoadText("Config/" + name)) return *text;
  return engine::Resources::LoadText(name).value_or("");
}
}  // namespace

std::string LoadConfigText(const std::string& name) {
  ResourcesManager* resources = ResourcesManager::Instance();  // nullptr without a world
  const std::string text = resources ? resources->GetJson(name) : LoadWithoutWorld(name);
  return std::string(JsonText::StripBom(text));
}
