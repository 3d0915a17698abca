#pragma once
// Loading content by path below the assets root ("Sprites/Com/pot", extension optional).
// Each resource kind registers a loader with the extensions it reads; loaded resources are
// cached by path. A miss returns nothing quietly; loaders log their own errors.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

template <class R>
concept LoadableResource = requires(const R& r) {
  { r.resourcePath() } -> std::convertible_to<std::string>;
};

class Resources {
 public:
  using AnyLoader = std::function<std::shared_ptr<void>(const std::string& file, const std::string& path)>;

  static void SetRoot(std::string root);
  static const std::string& Root();
  // A folder searched after the root, for content made at build time (generated sounds).
  static void AddFallbackRoot(std::string root);
  // A folder searched before the root, whose files stand in for the shipped ones of the same
  // path (a test kitchen's own tables and templates). SetRoot drops overlays and fallbacks.
  static void AddOverlayRoot(std::string root);
  static const std::vector<std::string>& OverlayRoots();  // newest (searched first) first

  template <class R>
  static void RegisterLoader(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<R>(const std::string& file, const std::string& path)> load) {
    RegisterLoaderImpl(typeid(R), std::move(extensions),
                       [load = std::move(load)](const std::string& file, const std::string& path) {
                         return std::static_pointer_cast<void>(load(file, path));
                       });
  }

  template <class R>
  static std::shared_ptr<R> Load(std::string_view path) {
    return std::static_pointer_cast<R>(LoadImpl(typeid(R), path));
  }

  // The file for `path` given the extensions to try, or nothing. Paths that climb out of the
  // assets root ("..") or are absolute are refused.
  static std::optional<std::string> ResolveFile(std::string_view path, const std::vector<std::string>& extensions);
  // The bytes of a file found by ResolveFile; an error is logged when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& file);
  // A text asset (.json, .txt, .csv or .bytes).
  static std::optional<std::string> LoadText(std::string_view path);
  static void ClearCache();

 private:
  static void RegisterLoaderImpl(std::type_index type, std::vector<std::string> extensions, AnyLoader load);
  static std::shared_ptr<void> LoadImpl(std::type_index type, std::string_view path);
};

}  // namespace engine
