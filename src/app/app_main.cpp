#include "app/app_main.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdlib.h>
#include <vector>

#include "app/options.hpp"
#include "app/stats_report.hpp"
#include "automation/content_check.hpp"
#include "automation/explore_report.hpp"
#include "automation/level_explorer.hpp"
#include "automation/playthrough.hpp"
#include "core/game_controller.hpp"
#include "automation/script_runner.hpp"
#include "data/data_manage.hpp"
#include "screens/frame_manager.hpp"
#include "sdk/channel_manager.hpp"
#ifdef FK_JNI
#include "engine/jni/desktop_jni.hpp"
#endif
#include "engine/engine.hpp"
#include "engine/javasim/desktop_java.hpp"
#include "engine/platform/data_folder_lock.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/core/object_template.hpp"

namespace app {
namespace {
// A folder of its own for an exploration's saves, so that it starts as a first installation and
// leaves the player's progress alone; removed again at exit.
class ThrowawayDataDir {
 public:
  ThrowawayDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fk-explore-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ThrowawayDataDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The endings table named by --endings; false (with the reason printed) when it cannot be read.
bool ReadEndingsTable(const Options& options, nlohmann::json& table) {
  if (options.endings.empty()) return true;
  std::ifstream file(options.endings);
  table = nlohmann::json::parse(file, nullptr, false);
  if (file && !table.is_discarded()) return true;
  std::fprintf(stderr, "fifty-kitchens: cannot read the endings table '%s' as JSON\n", options.endings.c_str());
  return false;
}

// A level whose moves repeat without end (a box that hands out a bulb on every tap) bounds its
// sequences in its row, so that exploring it stays quick.
int MaxActionsFor(const std::string& level, const Options& options, const nlohmann::json& table) {
  const nlohmann::json* row =
      table.is_object() && table.contains("levels") && table["levels"].contains(level) ? &table["levels"][level] : nullptr;
  if (!options.maxActionsGiven && row && row->contains("maxActions") && (*row)["maxActions"].is_number_integer())
    return std::clamp((*row)["maxActions"].get<int>(), 1, 1000);
  return options.maxActions;
}

// A level whose moves combine too freely to search whole names further starting points in its
// row, each as the moves into it ("tap a; tap trueBtn; use a zone"); false when one is no move.
bool StartingPointsFor(const std::string& level, const nlohmann::json& table,
                       std::vector<std::vector<ExploreMove>>& startingPoints) {
  const nlohmann::json* row =
      table.is_object() && table.contains("levels") && table["levels"].contains(level) ? &table["levels"][level] : nullptr;
  if (!row || !row->contains("from") || !(*row)["from"].is_array()) return true;
  for (const nlohmann::json& line : (*row)["from"]) {
    std::vector<ExploreMove> moves;
    std::istringstream parts(line.is_string() ? line.get<std::string>() : "");
    for (std::string part; std::getline(parts, part, ';');) {
      const auto move = LevelExplorer::ParseMove(part);
      if (!move) {
        std::fprintf(stderr, "fifty-kitchens: '%s' in the starting points of %s is no move\n", part.c_str(), level.c_str());
        return false;
      }
      moves.push_back(*move);
    }
    startingPoints.push_back(std::move(moves));
  }
  return true;
}

int Explore(engine::Engine& eng, const Options& options) {
  nlohmann::json table;
  if (!ReadEndingsTable(options, table)) return 2;
  eng.Frame();  // the start-up's first frame opens the main frame
  std::vector<std::vector<ExploreMove>> startingPoints;
  if (!StartingPointsFor(options.explore, table, startingPoints)) return 2;
  LevelExplorer explorer(eng, MaxActionsFor(options.explore, options, table));
  const ExploreReport report = explorer.Explore(options.explore, startingPoints);
  PrintExploreSummary(report, std::cout);
  if (!options.json.empty()) {
    std::ofstream file(options.json);
    file << ExploreReportJson(report).dump(2) << "\n";
    if (!file) {
      std::fprintf(stderr, "fifty-kitchens: cannot write the report '%s'\n", options.json.c_str());
      return 2;
    }
  }
  if (!options.endings.empty()) return CheckExpectedEndings(report, table, std::cout) ? 0 : 1;
  return report.Ok() ? 0 : 1;
}

// Explores every level in order and writes the script that plays the whole game through them.
int WritePlaythrough(engine::Engine& eng, const Options& options) {
  nlohmann::json table;
  if (!ReadEndingsTable(options, table)) return 2;
  eng.Frame();  // the start-up's first frame opens the main frame
  const GameController* controller = GameController::Instance();
  const int last = controller ? controller->maxLevel : 0;
  std::vector<ExploreReport> levels;
  bool ok = last > 0;
  for (int n = 1; n <= last; ++n) {
    const std::string level = "Level_" + std::to_string(n);
    std::vector<std::vector<ExploreMove>> startingPoints;
    if (!StartingPointsFor(level, table, startingPoints)) return 2;
    LevelExplorer explorer(eng, MaxActionsFor(level, options, table));
    levels.push_back(explorer.Explore(level, startingPoints));
    const ExploreReport& report = levels.back();
    const int ending = PlaythroughEnding(report);
    if (!report.error.empty() || ending < 0) {
      std::fprintf(stderr, "fifty-kitchens: %s cannot be passed: %s\n", level.c_str(),
                   report.error.empty() ? "no pass found" : report.error.c_str());
      ok = false;
      continue;
    }
    std::printf("%s: %s in %zu moves (%zu states, %.2f s)\n", level.c_str(), report.states[ending].ending->Name().c_str(),
                report.MovesTo(ending).size(), report.states.size(), report.cpuSeconds);
  }
  // Written even when a level cannot be passed, so the way up to it can be played and looked at.
  std::ofstream file(options.playthrough);
  file << PlaythroughScript(levels);
  if (!file) {
    std::fprintf(stderr, "fifty-kitchens: cannot write the playthrough '%s'\n", options.playthrough.c_str());
    return 2;
  }
  return ok ? 0 : 1;
}

// --open: the level is opened over the title once start-up has shown it.
void OpenStartLevel(const std::string& level) {
  FrameManager* frames = FrameManager::Instance();
  if (!frames || !frames->OpenFrame(level, true))
    engine::LogError("--open: no level frame '" + level + "' in the content; staying on the title");
}
}  // namespace

namespace {
// Prints the statistics when the run ends, whichever way it returns.
struct StatsAtExit {
  engine::Engine* engine = nullptr;
  ~StatsAtExit() {
    if (engine) PrintStats(stderr, *engine);
  }
};

// On stderr always; in a window as a message box too, since the player may have no terminal.
void ExplainRefusedStart(const std::string& reason, bool headless) {
  std::fprintf(stderr, "fifty-kitchens: %s\n", reason.c_str());
  if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Fifty Kitchens", reason.c_str(), nullptr);
}
}  // namespace

int RunApp(int argc, char** argv) {
  const auto started = engine::FrameStats::Clock::now();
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
  if (options->checkContent) return RunContentCheck(AppContentRoots(options->assets, options->assetsOverlays), std::cout);

  const bool exploring = !options->explore.empty() || !options->playthrough.empty();
  std::optional<ThrowawayDataDir> throwaway;
  if (exploring && options->dataDir.empty()) {
    throwaway.emplace();
    if (throwaway->path().empty()) {
      std::fprintf(stderr, "fifty-kitchens: cannot make a data folder for the exploration\n");
      return 1;
    }
  }
  engine::EngineConfig config;
  config.headless = options->headless || exploring;
  config.virtualClock = !options->script.empty();
  config.width = options->width;
  config.height = options->height;
  config.assetsRoot = options->assets;
  config.dataDir = throwaway ? throwaway->path() : options->dataDir;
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
  StatsAtExit stats;
  if (options->stats) {
    eng.SetCollectingStats(true);
    eng.SetDrawEveryFrame(true);  // the figures are of real frames, also in a script
    eng.stats().SetStart(started);
    stats.engine = &eng;
  }
  // Held until exit: a second copy on the same folder would save over this one's progress.
  const std::optional<engine::DataFolderLock> dataLock = engine::DataFolderLock::Acquire(eng.app().DataFolder(), error);
  if (!dataLock) {
    ExplainRefusedStart(error, options->headless);
    return 1;
  }
  // Only this copy writes here now, so what interrupted saves left behind can go.
  engine::fs::RemoveLeftoverTempFiles(eng.app().DataFolder());
  // The phone's Java side: played in-process by the stand-in, or a JVM with the SDK's Java double.
  // An exploration plays without ads unless asked, so that no advert covers the level.
  const std::string ads = exploring && !options->adsGiven ? "off" : options->ads;
  std::unique_ptr<engine::java::JavaBridge> java;
  if (options->bridge == "jni") {
#ifdef FK_JNI
    java = engine::DesktopJni::Start({ads, "complete", options->channel}, error);
    if (!java) {
      std::fprintf(stderr, "fifty-kitchens: cannot start the JNI bridge (%s)\n", error.c_str());
      return 1;
    }
#else
    std::fprintf(stderr, "fifty-kitchens: this build has no JNI bridge (no JDK was found)\n");
    return 2;
#endif
  } else {
    java = std::make_unique<engine::javasim::DesktopJava>(
        engine::javasim::DesktopJavaOptions{*engine::javasim::ParseAdsMode(ads), options->channel});
  }
  engine::java::JavaBridge::SetCurrent(java.get());
  for (const std::string& overlay : options->assetsOverlays) {
    if (std::error_code ec; !std::filesystem::is_directory(overlay, ec))
      engine::LogWarning("assets overlay '" + overlay + "' is not a folder; playing without it");
    engine::Resources::AddOverlayRoot(overlay);
  }
  // The start scene: camera, canvas with the frame manager, and the game controller, whose
  // creation runs the game's start-up order.
  auto scene = engine::Templates::Load("Prefabs/Scenes/Start");
  if (!scene) {
    std::fprintf(stderr, "fifty-kitchens: no start scene in '%s'\n", engine::Resources::Root().c_str());
    return 1;
  }
  engine::Templates::Instantiate(*scene, nullptr, eng.world());
  const bool developerStart = !options->open.empty() || options->unlockAll;
  if (developerStart) DataManage::Instance().SetDeveloperStart(options->unlockAll);

  if (!options->playthrough.empty()) return WritePlaythrough(eng, *options);
  if (exploring) return Explore(eng, *options);
  if (!options->script.empty()) {
    eng.Frame();  // the start-up's first frame opens the main frame
    if (!options->open.empty()) OpenStartLevel(options->open);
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
  if (!options->open.empty()) {
    eng.Frame();
    OpenStartLevel(options->open);
  }
  eng.Run(options->frames);
  if (!options->screenshot.empty() && !eng.SaveScreenshot(options->screenshot)) return 1;
  return 0;
}

}  // namespace app
