/*
 * Construction makes the folder, builds the services on it, remembers the current services and
 * assets root, and only then puts its own in their place; destruction puts the old ones back. The
 * helpers write below assets/Config and data/config, the second lying inside the dataDir given to
 * the services. Because the swap goes through static setters, nested instances must end in the
 * reverse order of their creation.
 */
#pragma once
// A throwaway data folder and assets root for one test: the current AppServices saves into the
// data folder, engine::Resources reads the assets root (the shipped assets, or texts the test
// writes). Everything is restored and removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/resources.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/file_system.hpp"

class GameDataTestEnv {
 public:
  // With Shipped the assets root lies outside the temporary folder, so texts written by Ship() are
  // not under the root being read.
  enum class Assets { Shipped, Own };

  explicit GameDataTestEnv(Assets assets = Assets::Own, engine::SystemLanguage language = engine::SystemLanguage::English)
      : root_(MakeTempFolder()),
        services_(Options(root_, language)),
        previousServices_(engine::AppServices::Current()),
        previousRoot_(engine::Resources::Root()) {
    engine::AppServices::SetCurrent(&services_);
    engine::Resources::SetRoot(assets == Assets::Shipped ? std::string(FK_ASSETS_DIR) : root_ + "/assets");
  }
  // The old services come back while services_ is still alive, so the current pointer never refers
  // to a destroyed member. The error_code overload keeps a failed removal from throwing out of the
  // destructor.
  ~GameDataTestEnv() {
    engine::Resources::SetRoot(previousRoot_);
    engine::AppServices::SetCurrent(previousServices_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would restore the globals and delete the same folder a second time.
  GameDataTestEnv(const GameDataTestEnv&) = delete;
  GameDataTestEnv& operator=(const GameDataTestEnv&) = delete;

  static constexpr std::string_view kBom = "\xEF\xBB\xBF";

  // A text asset "Config/<fileName>" of the test's own assets.
  void Ship(const std::string& fileName, std::string_view text) {
    std::filesystem::create_directories(root_ + "/assets/Config");
    engine::fs::WriteAllText(root_ + "/assets/Config/" + fileName, text);
  }
  std::string SavePath(const std::string& fileName) const { return root_ + "/data/config/" + fileName; }
  void WriteSave(const std::string& fileName, std::string_view bytes) {
    std::filesystem::create_directories(root_ + "/data/config");
    engine::fs::WriteAllText(SavePath(fileName), bytes);
  }
  std::optional<std::string> ReadSave(const std::string& fileName) const {
    return engine::fs::ReadAllText(SavePath(fileName));
  }
  const std::string& root() const { return root_; }

 private:
  static std::string MakeTempFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the changed string
    // is the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "fk-game-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  static engine::AppServicesOptions Options(const std::string& root, engine::SystemLanguage language) {
    engine::AppServicesOptions options;
    options.dataDir = root + "/data";
    options.language = language;
    options.headless = true;
    return options;
  }

  // Members are initialised in declaration order: root_ has to stay ahead of services_, whose
  // options are built from it.
  std::string root_;
  engine::AppServices services_;
  engine::AppServices* previousServices_;
  std::string previousRoot_;
};
