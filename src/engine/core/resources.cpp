/*
 * Finds resource files in an ordered list of root folders and loads them through the loader
 * registered for their type. All calls share one state, holding the roots, the loaders and a cache
 * of loaded objects. Each change to the roots empties the cache, because the same path may now
 * lead to another file. Objects already handed out live on through their shared_ptr.
 */
#include "engine/core/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/log.hpp"

namespace engine {
namespace {
// The non-throwing test: a path from content may be longer than the system allows (ENAMETOOLONG).
bool IsRegularFile(const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

struct Loader {
  std::vector<std::string> extensions;
  Resources::AnyLoader load;
};
struct State {
  std::string root = "assets";
  std::vector<std::string> overlayRoots;  // newest first
  std::vector<std::string> fallbackRoots;
  std::map<std::type_index, Loader> loaders;
  // Keyed by type and by the path as the caller wrote it, so "a" and "a.json" are separate entries
  // even when they resolve to one file.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};
State& state() {
  // Built on first use, so loaders can be registered during static initialisation in any order.
  static State s;
  return s;
}

bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // Compares whole path parts: "a/../b" is refused although it stays inside, while "a..b" passes.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

bool HasExtension(std::string_view path, const std::string& ext) {
  // Strictly longer, so a path that is nothing but the extension does not count as having it.
  return path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext;
}
}  // namespace

void Resources::SetRoot(std::string root) {
  state().root = std::move(root);
  // Overlays and fallbacks go with the old root, so they have to be added after this call. Loaders
  // stay registered.
  state().overlayRoots.clear();
  state().fallbackRoots.clear();
  state().cache.clear();
}

void Resources::AddOverlayRoot(std::string root) {
  state().overlayRoots.insert(state().overlayRoots.begin(), std::move(root));
  state().cache.clear();
}

void Resources::AddFallbackRoot(std::string root) {
  state().fallbackRoots.push_back(std::move(root));
  state().cache.clear();
}

const std::string& Resources::Root() { return state().root; }

const std::vector<std::string>& Resources::OverlayRoots() { return state().overlayRoots; }

void Resources::ClearCache() { state().cache.clear(); }

std::optional<std::string> Resources::ResolveFile(std::string_view path, const std::vector<std::string>& extensions) {
  if (!SafeRelative(path)) {
    // An empty path fails without a warning.
    if (!path.empty()) LogWarning("resource path '" + std::string(path) + "' is outside the assets folder");
    return std::nullopt;
  }
  // Search order: overlays from newest to oldest, the main root, then fallbacks in the order they
  // were added.
  std::vector<std::string> roots = state().overlayRoots;
  roots.push_back(state().root);
  roots.insert(roots.end(), state().fallbackRoots.begin(), state().fallbackRoots.end());
  const bool hasExtension =
      std::any_of(extensions.begin(), extensions.end(), [&](const std::string& ext) { return HasExtension(path, ext); });
  for (const auto& root : roots) {
    const std::string base = root + "/" + std::string(path);
    if (hasExtension) {
      if (IsRegularFile(base)) return base;
      continue;
    }
    // Tries every extension in one root before the next root. With .json before .txt, an overlay's
    // "a.txt" still wins over the main root's "a.json".
    for (const auto& ext : extensions)
      if (IsRegularFile(base + ext)) return base + ext;
  }
  return std::nullopt;
}

// Not cached: each call looks the file up and reads it again.
std::optional<std::string> Resources::LoadText(std::string_view path) {
  static const std::vector<std::string> kText = {".json", ".txt", ".csv", ".bytes"};
  auto file = ResolveFile(path, kText);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
  // Binary mode keeps the bytes as they are, without line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("cannot read '" + file + "'");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Resources::RegisterLoaderImpl(std::type_index type, std::vector<std::string> extensions, AnyLoader load) {
  // Replaces an earlier loader for the type, but objects already cached from it remain.
  state().loaders[type] = {std::move(extensions), std::move(load)};
}

std::shared_ptr<void> Resources::LoadImpl(std::type_index type, std::string_view path) {
  auto& s = state();
  auto key = std::make_pair(type, std::string(path));
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    LogError("no loader for the kind of resource '" + std::string(path) + "'");
    return nullptr;
  }
  auto file = ResolveFile(path, loader->second.extensions);
  if (!file) return nullptr;
  auto loaded = loader->second.load(*file, std::string(path));
  // Only successes are kept, so a failed load is tried again on the next request.
  if (loaded) s.cache[key] = loaded;
  return loaded;
}

}  // namespace engine
