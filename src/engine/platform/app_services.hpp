#pragma once
// What the host platform offers the game: a folder for saves, the user's language, opening web
// links, quitting and frame pacing. The app creates one at start-up and publishes it with
// SetCurrent. Main thread only, except RequestQuit/QuitRequested.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/system_language.hpp"

namespace engine {

// Opens a link that has already been checked; answers whether it was handed over.
using LinkLauncher = std::function<bool(const std::string& url)>;

struct AppServicesOptions {
  std::string dataDir;                     // --data-dir; empty: the per-user folder
  std::optional<SystemLanguage> language;  // --lang; empty: from the environment
  bool headless = false;                   // links are logged ("open link: <url>"), not opened
  LinkLauncher linkLauncher;               // replaces xdg-open (and the headless log)
  EnvLookup getEnv;                        // empty: the process environment
};

// The override if given, else $XDG_DATA_HOME/fifty-kitchens (when absolute), else
// $HOME/.local/share/fifty-kitchens.
std::string ResolveDataFolder(std::string_view overrideDir, const EnvLookup& getEnv);
// Where what can be made again is kept (rasterised sprites): "<override>/cache" when the data
// folder is given (a test's or a benchmark's run stays in its own folder), else
// $XDG_CACHE_HOME/fifty-kitchens (when absolute), else $HOME/.cache/fifty-kitchens; empty
// (no cache) when neither is set.
std::string ResolveCacheFolder(std::string_view overrideDataDir, const EnvLookup& getEnv);

class AppServices {
 public:
  static constexpr int kDefaultFrameRate = 60;

  explicit AppServices(AppServicesOptions options = {});
  ~AppServices();  // stops being Current()
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  static AppServices* Current();
  static void SetCurrent(AppServices* services);

  // The persistent data folder, created on first use.
  const std::string& DataFolder();
  std::string DataPath(std::string_view fileName);  // "<data folder>/<fileName>"
  // The cache folder (see ResolveCacheFolder); not created here.
  const std::string& CacheFolder() const { return cacheFolder_; }

  SystemLanguage Language() const { return language_; }

  // Only http:// and https:// links are opened; anything else is refused with a warning.
  bool OpenURL(std::string_view url);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Zero or less restores the default, as a phone's -1 does.
  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return targetFrameRate_; }

  void SetRunInBackground(bool run) { runInBackground_ = run; }
  bool RunInBackground() const { return runInBackground_; }

  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
  bool MultiTouch() const { return multiTouch_; }

  std::string_view Platform() const { return "Desktop"; }

 private:
  std::string dataFolder_;
  std::string cacheFolder_;
  bool dataFolderCreated_ = false;
  SystemLanguage language_;
  LinkLauncher linkLauncher_;
  std::atomic<bool> quitRequested_{false};
  int targetFrameRate_ = kDefaultFrameRate;
  bool runInBackground_ = false;
  bool multiTouch_ = true;
};

}  // namespace engine
