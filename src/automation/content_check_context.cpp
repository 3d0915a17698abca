/*
 * Helpers the content checks share: finding resources, naming files in messages, testing sprites
 * and sound names, and converting between level numbers and template paths. TextFileName and
 * SpriteProblem look files up through engine::Resources, while ListResources walks the asset and
 * overlay folders itself and leaves fallback roots out.
 */
#include "automation/content_check_context.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "audio/audio_sound_type.hpp"
#include "core/util_path.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/texture_cache.hpp"

std::vector<std::string> ListResources(const std::string& folder, const std::string& suffix) {
  namespace fs = std::filesystem;
  // The overlays' files too: a path in both is one resource (the overlay's, as the game loads it).
  std::vector<std::string> roots = engine::Resources::OverlayRoots();
  roots.push_back(engine::Resources::Root());
  std::vector<std::string> found;
  for (const fs::path root : roots) {
    std::error_code ec;
    // An overlay need not contain the folder; errors go into ec, so such a root is skipped without
    // an exception.
    if (!fs::is_directory(root / folder, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      // With folder Anims and suffix .anim, the file Anims/cat/walk.anim below a root is listed as
      // Anims/cat/walk.
      const std::string relative = it->path().lexically_relative(root).generic_string();
      if (relative.size() > suffix.size() && relative.ends_with(suffix))
        found.push_back(relative.substr(0, relative.size() - suffix.size()));
    }
  }
  // unique removes only adjacent duplicates, so the sort must come first; it also makes the order
  // independent of the directory walk.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string TextFileName(const std::string& path) {
  // The first extension that resolves wins; with no file the bare path is returned, so a message
  // still has a name.
  for (const char* ext : {".json", ".txt", ".csv", ".bytes"})
    if (engine::Resources::ResolveFile(path, {ext})) return path + ext;
  return path;
}

std::optional<std::string> SpriteProblem(const std::string& path) {
  if (path.empty()) return "a sprite with no path";
  if (!engine::Resources::ResolveFile(path, {".svg", ".png"})) return "no sprite '" + path + "'";
  engine::LogCapture log;  // the loader says why it failed
  if (engine::Resources::Load<engine::SpriteImage>(path)) return std::nullopt;
  std::string why = "sprite '" + path + "' cannot be read";
  if (!log.entries().empty()) why += " (" + log.entries().back().text + ")";
  return why;
}

bool IsSoundName(std::string_view name) { return engine::EnumFromName<AudioSoundType>(name).has_value(); }

std::string LevelTemplatePath(int level) {
  return kLevelTemplateFolder + "/" + UtilPath::frameLv + std::to_string(level);
}

std::optional<int> LevelOfTemplate(std::string_view path) {
  const std::string prefix = kLevelTemplateFolder + "/" + UtilPath::frameLv;
  if (!path.starts_with(prefix)) return std::nullopt;
  int level = 0;
  const char* end = path.data() + path.size();
  // The number must reach the end of the path: after the prefix, "12" gives 12, while "12b" or
  // nothing at all gives nullopt.
  const auto [ptr, ec] = std::from_chars(path.data() + prefix.size(), end, level);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return level;
}
