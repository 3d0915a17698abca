/*
 * Finds prefabs, sprites, audio and config text by short name, and picks out the ordered frames of
 * an animation. The single instance is made on first use in the current world. Templates are
 * remembered by path, so repeated GetSceneObject calls load once and only instantiate.
 */
#include "core/resources_manager.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/world.hpp"

ENGINE_REGISTER_COMPONENT(ResourcesManager);

// Null when no world is current, so callers must check.
ResourcesManager* ResourcesManager::Instance() {
  if (!_instance) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    _instance = world->CreateObject("ResourcesManager")->AddComponent<ResourcesManager>();
  }
  return _instance.get();
}

// Only the registered instance clears the pointer; a second component being destroyed leaves it
// alone.
void ResourcesManager::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

std::shared_ptr<const engine::ObjectTemplate> ResourcesManager::LoadTemplate(const std::string& loadPath) {
  if (auto found = engine::Templates::Load("Prefabs/" + loadPath)) return found;
  return engine::Templates::Load(loadPath);
}

engine::GameObject* ResourcesManager::GetSceneObject(const std::string& loadPath, const std::string& goName,
                                                     engine::GameObject* parent) {
  auto it = sceneObjectDic.find(loadPath);
  // A failed load is stored as well, so a path that was not found keeps giving null without
  // another try.
  if (it == sceneObjectDic.end()) it = sceneObjectDic.emplace(loadPath, LoadTemplate(loadPath)).first;
  if (!it->second) return nullptr;
  engine::GameObject* made = engine::Templates::Instantiate(*it->second, parent, gameObject().world());
  if (made) made->SetName(goName);
  return made;
}

std::shared_ptr<Sprite> ResourcesManager::GetSprite(const std::string& spriteName) {
  return GetBundleFile<Sprite>(spriteName, "Sprites");
}

std::shared_ptr<engine::AudioClip> ResourcesManager::GetAudio(const std::string& audioName) {
  return GetBundleFile<engine::AudioClip>(audioName, "Audio");
}

// Tries the Config folder first, then the name as a full path. An empty result can mean either a
// missing or an empty text.
std::string ResourcesManager::GetJson(const std::string& jsonName) {
  if (auto text = engine::Resources::LoadText("Config/" + jsonName)) return *text;
  if (auto text = engine::Resources::LoadText(jsonName)) return *text;
  return "";
}

// Reduces "Sprites/hero/walk_3.png" to "walk_3". A dot in first position is kept as part of the
// name.
std::string ResourcesManager::SpriteName(const Sprite& sprite) {
  std::string name = sprite.resourcePath().empty() ? sprite.file() : sprite.resourcePath();
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

namespace {
// "walk_12" gives 12. Without an underscore, or without digits after it, the number stays 0.
int FrameNumber(const std::string& name) {
  int n = 0;
  const auto underscore = name.find_last_of('_');
  if (underscore != std::string::npos)
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), n);
  return n;
}
}  // namespace

// Takes sprites called exactly `name` or `name` plus one last underscore part: "walk" matches
// "walk_2" but not "walk_fast_2". The working lists are members overwritten by each call, while
// the caller gets its own copy.
std::vector<std::shared_ptr<Sprite>> ResourcesManager::GetAnimationSprites(
    const std::string& name, const std::vector<std::shared_ptr<Sprite>>& allAnimationSprites) {
  ls.clear();
  tempName = name;
  for (const auto& sprite : allAnimationSprites) {
    if (!sprite) continue;
    const std::string spriteName = SpriteName(*sprite);
    const auto underscore = spriteName.find_last_of('_');
    if (spriteName == name || (underscore != std::string::npos && spriteName.substr(0, underscore) == name))
      ls.push_back(sprite);
  }
  // Sorts by number, not text, so "walk_2" precedes "walk_10". Equal numbers keep their incoming
  // order.
  std::stable_sort(ls.begin(), ls.end(),
                   [](const auto& a, const auto& b) { return FrameNumber(SpriteName(*a)) < FrameNumber(SpriteName(*b)); });
  sps = ls;
  return sps;
}
