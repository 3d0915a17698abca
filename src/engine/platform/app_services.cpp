/*
 * Works out the data folder, the cache folder, the language and the way links open once, in the
 * constructor, and answers from those stored values afterwards. An instance reads the environment
 * only there, through one EnvLookup, so later changes to it have no effect. Creating the data
 * folder waits for the first DataFolder or DataPath call. Current hands out a plain pointer that
 * SetCurrent stores and the destructor clears.
 */
#include "engine/platform/app_services.hpp"

#include <cstdlib>
#include <utility>

#include "engine/platform/file_system.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {
constexpr std::string_view kAppFolder = "fifty-kitchens";

AppServices* g_current = nullptr;

// An unset variable and an empty one look the same to the callers. The null check has to come
// first, because a string_view cannot be built from a null pointer. The view refers to the
// lookup's own storage, so callers copy it into a string at once.
std::string_view Lookup(const EnvLookup& getEnv, const char* name) {
  const char* value = getEnv(name);
  return value ? value : "";
}

// A launcher given in the options wins even when headless is set. It is moved out, so
// options.linkLauncher must not be used afterwards.
LinkLauncher ChooseLauncher(AppServicesOptions& options) {
  if (options.linkLauncher) return std::move(options.linkLauncher);
  if (options.headless) return [](const std::string& url) {
    Log("open link: " + url);
    return true;
  };
  return OpenWithDesktop;
}
}  // namespace

std::string ResolveDataFolder(std::string_view overrideDir, const EnvLookup& getEnv) {
  if (!overrideDir.empty()) return std::string(overrideDir);
  // Relative values are invalid by the XDG rules and would depend on the working folder.
  const std::string_view dataHome = Lookup(getEnv, "XDG_DATA_HOME");
  // "/data" gives "/data/fifty-kitchens", while "data" is ignored and HOME decides.
  if (dataHome.starts_with('/')) return std::string(dataHome) + "/" + std::string(kAppFolder);
  const std::string_view home = Lookup(getEnv, "HOME");
  if (!home.empty()) return std::string(home) + "/.local/share/" + std::string(kAppFolder);
  const std::string fallback = std::string(kAppFolder) + "-data";
  LogWarning("neither XDG_DATA_HOME nor HOME is set; keeping data in ./" + fallback);
  return fallback;
}

std::string ResolveCacheFolder(std::string_view overrideDataDir, const EnvLookup& getEnv) {
  if (!overrideDataDir.empty()) return std::string(overrideDataDir) + "/cache";
  const std::string_view cacheHome = Lookup(getEnv, "XDG_CACHE_HOME");
  if (cacheHome.starts_with('/')) return std::string(cacheHome) + "/" + std::string(kAppFolder);
  const std::string_view home = Lookup(getEnv, "HOME");
  if (!home.empty()) return std::string(home) + "/.cache/" + std::string(kAppFolder);
  return {};
}

AppServices::AppServices(AppServicesOptions options) {
  const EnvLookup getEnv =
      options.getEnv ? options.getEnv : [](const char* name) { return std::getenv(name); };
  dataFolder_ = ResolveDataFolder(options.dataDir, getEnv);
  cacheFolder_ = ResolveCacheFolder(options.dataDir, getEnv);
  language_ = options.language.value_or(DetectSystemLanguage(getEnv));
  linkLauncher_ = ChooseLauncher(options);
}

// The comparison lets an instance that was never published, or was already replaced, go away
// without unsetting the current one.
AppServices::~AppServices() {
  if (g_current == this) g_current = nullptr;
}

AppServices* AppServices::Current() { return g_current; }

void AppServices::SetCurrent(AppServices* services) { g_current = services; }

const std::string& AppServices::DataFolder() {
  // Retried on the next call when it failed, e.g. until a removable drive is back.
  if (!dataFolderCreated_) dataFolderCreated_ = fs::CreateDirectory(dataFolder_);
  return dataFolder_;
}

// Goes through DataFolder so the folder is created before the caller writes: the fs write
// functions do not create parents. The path comes back even when creating the folder failed.
std::string AppServices::DataPath(std::string_view fileName) {
  return DataFolder() + "/" + std::string(fileName);
}

bool AppServices::OpenURL(std::string_view url) {
  if (!IsWebLink(url)) {
    LogWarning("refusing to open \"" + std::string(url) + "\": only http and https links open");
    return false;
  }
  return linkLauncher_(std::string(url));
}

void AppServices::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

}  // namespace engine
