#include "app/app_main.hpp"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/options.hpp"
#include "automation/content_check.hpp"
#include "automation/script_runner.hpp"
#include "sdk/channel_manager.hpp"
#include "engine/engine.hpp"
#include "engine/javasim/desktop_java.hpp"
#include "engine/platform/data_folder_lock.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/core/object_template.hpp"

namespace app {
namespace {
// On stderr always; in a window as a message box too, since the player may have no terminal.
void ExplainRefusedStart(const std::string& reason, bool headless) {
  std::fprintf(stderr, "fifty-kitchens: %s\n", reason.c_str());
  if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Fifty Kitchens", reason.c_str(), nullptr);
}
}  // namespace

int RunApp(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "fifty-kitchens: %s\n%s", error.c_str(), Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("fifty-kitchens %s\n", FK_VERSION);
    return 0;
  }
  if (options->checkContent) return RunContentCheck(AppContentRoots(options->assets, options->assetsOverlay), std::cout);

  engine::EngineConfig config;
  config.headless = options->headless;
  config.width = options->width;
  config.height = options->height;
  config.assetsRoot = options->assets;
  config.dataDir = options->dataDir;
  if (!options->lang.empty()) {
    config.language = engine::ParseLanguageCode(options->lang);
    if (!config.language) {
      std::fprintf(stderr, "fifty-kitchens: unknown language code '%s'\n%s", options->lang.c_str(), Usage());
      return 2;
    }
  }

  OVChannel::ChannelManager::SetChannelName(options->channel);

  engine::Engine eng(config);
  if (!eng.Start(error)) {
    std::fprintf(stderr, "fifty-kitchens: cannot open a window (%s); run with --headless\n", error.c_str());
    return 1;
  }
  // Held until exit: a second copy on the same folder would save over this one's progress.
  const std::optional<engine::DataFolderLock> dataLock = engine::DataFolderLock::Acquire(eng.app().DataFolder(), error);
  if (!dataLock) {
    ExplainRefusedStart(error, options->headless);
    return 1;
  }
  // Only this copy writes here now, so what interrupted saves left behind can go.
  engine::fs::RemoveLeftoverTempFiles(eng.app().DataFolder());
  // The phone's Java side, played in-process.
  engine::javasim::DesktopJava java({*engine::javasim::ParseAdsMode(options->ads), options->channel});
  engine::java::JavaBridge::SetCurrent(&java);
  if (!options->assetsOverlay.empty()) {
    if (std::error_code ec; !std::filesystem::is_directory(options->assetsOverlay, ec))
      engine::LogWarning("assets overlay '" + options->assetsOverlay + "' is not a folder; playing without it");
    engine::Resources::AddOverlayRoot(options->assetsOverlay);
  }
  // The start scene: camera, canvas with the frame manager, and the game controller, whose
  // creation runs the game's start-up order.
  auto scene = engine::Templates::Load("Prefabs/Scenes/Start");
  if (!scene) {
    std::fprintf(stderr, "fifty-kitchens: no start scene in '%s'\n", engine::Resources::Root().c_str());
    return 1;
  }
  engine::Templates::Instantiate(*scene, nullptr, eng.world());

  if (!options->script.empty()) {
    eng.Frame();  // the start-up's first frame opens the main frame
    ScriptRunner runner(eng);
    int result = 0;
    if (options->script == "-") {
      result = runner.Run(std::cin, std::cout);
    } else {
      std::ifstream file(options->script);
      std::error_code ec;
      if (!file || std::filesystem::is_directory(options->script, ec)) {
        std::fprintf(stderr, "fifty-kitchens: cannot read script '%s'\n", options->script.c_str());
        return 2;
      }
      result = runner.Run(file, std::cout);
    }
    if (!options->screenshot.empty() && !eng.SaveScreenshot(options->screenshot)) return 1;
    return result;
  }
  eng.Run(options->frames);
  if (!options->screenshot.empty() && !eng.SaveScreenshot(options->screenshot)) return 1;
  return 0;
}

}  // namespace app
