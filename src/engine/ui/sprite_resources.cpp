/*
 * Registers the loader that turns sprite paths into SpriteImage objects, and gathers the sprites a
 * JSON template refers to. The gathering looks at every string value, whatever field holds it, and
 * picks out paths by their prefix.
 */
#include "engine/ui/sprite_resources.hpp"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/resources.hpp"
#include "engine/render/texture_cache.hpp"

namespace engine {

void RegisterSpriteLoader() {
  Resources::RegisterLoader<SpriteImage>({".svg", ".png"}, [](const std::string& file, const std::string& path) {
    return SpriteImage::Load(file, path);
  });
}

namespace {
// Walks arrays and objects to any depth; for objects the loop yields the values, so keys are not
// collected.
void CollectStrings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) out.push_back(value.get<std::string>());
  else if (value.is_structured())
    for (const auto& item : value) CollectStrings(item, out);
}

std::vector<std::string> StringsIn(const std::string& textPath) {
  std::vector<std::string> strings;
  const auto text = Resources::LoadText(textPath);
  if (!text) return strings;
  // With exceptions turned off, malformed text gives a discarded value, and the result is then an
  // empty list.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_discarded()) CollectStrings(json, strings);
  return strings;
}
}  // namespace

std::vector<std::shared_ptr<SpriteImage>> SpritesNamedIn(const std::string& templatePath) {
  std::vector<std::shared_ptr<SpriteImage>> sprites;
  std::set<std::string> seen;
  const auto add = [&](const std::string& path) {
    // rfind at position 0 is a prefix test. A path enters `seen` before loading, so a missing
    // sprite is tried only once.
    if (path.rfind("Sprites/", 0) != 0 || !seen.insert(path).second) return;
    if (auto sprite = Resources::Load<SpriteImage>(path)) sprites.push_back(std::move(sprite));
  };
  for (const std::string& s : StringsIn(templatePath)) {
    add(s);
    // "Anims/pot" is read from "Anims/pot.anim". Clips are followed one level deep: only sprite
    // paths are taken from them.
    if (s.rfind("Anims/", 0) == 0 && seen.insert(s).second)
      for (const std::string& inClip : StringsIn(s + ".anim")) add(inClip);
  }
  return sprites;
}

namespace {
// Before any template is read, so sprite fields decode without further setup.
[[maybe_unused]] const bool kSpriteLoaderRegistered = (RegisterSpriteLoader(), true);
}  // namespace

}  // namespace engine
