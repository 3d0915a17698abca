#pragma once
// The shipped start scene booted headless, as the executable runs it, with a throwaway data
// folder and a second content folder searched after the assets: worded language pictures (each
// its own size, so a test can tell which one an image shows), a bare opening pop-up and a bare
// level 5. Taps go through engine::Input and the event system, one press and release a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "levelplay/level_frame.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"

// A level with none of the level wiring, enough to see that it was opened.
class MainMenuTestLevel : public LevelFrame {
 public:
  void Init() override { gameObject().SetActive(false); }
  void Open() override { gameObject().SetActive(true); }
  void Close() override { gameObject().SetActive(false); }
};

class MainMenuTestEnv {
 public:
  // Language codes with their pictures' widths; heights are all 50.
  static constexpr std::pair<const char*, int> kCodes[] = {{"en", 101}, {"ch", 102}, {"jp", 103}, {"cht", 104},
                                                           {"ko", 105}};

  // `missing`: shipped files (paths below the assets folder) the game is started without.
  explicit MainMenuTestEnv(std::optional<engine::SystemLanguage> language = engine::SystemLanguage::English,
                           const std::vector<std::string>& missing = {}) {
    root_ = std::filesystem::temp_directory_path() / ("fk-menu-" + std::to_string(::getpid()) + "-" + std::to_string(++serial_));
    std::filesystem::create_directories(root_);
    WriteExtras();
    const std::string shipped = missing.empty() ? FK_ASSETS_DIR : LinkShippedAssetsWithout(missing);
    engine::EngineConfig config;
    config.headless = true;
    config.assetsRoot = shipped;
    config.dataDir = (root_ / "data").string();
    config.language = language;
    eng = std::make_unique<engine::Engine>(config);
    std::string error;
    EXPECT_TRUE(eng->Start(error)) << error;
    // The test's own small pictures and bare pop-ups come first, then the shipped content.
    engine::Resources::SetRoot((root_ / "extra").string());
    engine::Resources::AddFallbackRoot(shipped);
    engine::Resources::AddFallbackRoot(engine::Engine::GeneratedAssetsRoot());
    engine::Templates::ClearCache();
    engine::Templates::Instantiate(*engine::Templates::Load("Prefabs/Scenes/Start"), nullptr, eng->world());
    eng->Frame();
  }
  ~MainMenuTestEnv() {
    eng.reset();
    engine::Templates::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  MainFrame* Frame() const {
    FrameManager* frames = FrameManager::Instance();
    return frames ? dynamic_cast<MainFrame*>(frames->MainFrame()) : nullptr;
  }
  // Builds the main frame again, as coming back from a level does.
  MainFrame* Reopen() {
    FrameManager::Instance()->OpenFrame<MainFrame>(false);
    Frames(1);
    return Frame();
  }
  // The first object of that name below the main frame, inactive ones included.
  engine::GameObject* Find(const std::string& name) const {
    MainFrame* frame = Frame();
    return frame ? frame->gameObject().FindDeep(name) : nullptr;
  }
  void Tap(const engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    const engine::Vec2 at = engine::Canvas::Main()->LocalToScreen(target->rect(), target->rect().rect().center());
    engine::Input& input = engine::Input::Get();
    input.InjectPointerMove(at);
    input.InjectPointerDown(at);
    Frames(1);
    input.InjectPointerUp(at);
    Frames(1);
  }
  void Tap(const std::string& name) { Tap(Find(name)); }
  // A finger pressed on the target's centre, moved by `by` screen points over a few frames, lifted.
  void Drag(const engine::GameObject* target, engine::Vec2 by, int steps = 8) {
    ASSERT_NE(target, nullptr);
    const engine::Vec2 from = engine::Canvas::Main()->LocalToScreen(target->rect(), target->rect().rect().center());
    engine::Input& input = engine::Input::Get();
    input.InjectPointerMove(from);
    input.InjectPointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      input.InjectPointerMove({from.x + by.x * i / steps, from.y + by.y * i / steps});
      Frames(1);
    }
    input.InjectPointerUp({from.x + by.x, from.y + by.y});
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng->Frame();
  }
  static std::string SpriteOf(const engine::GameObject* go) {
    const auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->resourcePath() : "";
  }

  std::unique_ptr<engine::Engine> eng;

 private:
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = root_ / "extra" / path;
    std::filesystem::create_directories(file.parent_path());
    engine::fs::WriteAllText(file.string(), text);
  }
  // The shipped assets as links, but for the missing files: only the folders on the way to one
  // are made anew, everything else links to the shipped file or folder.
  std::string LinkShippedAssetsWithout(const std::vector<std::string>& missing) {
    namespace fs = std::filesystem;
    const fs::path shipped = FK_ASSETS_DIR, linked = root_ / "assets";
    std::set<fs::path> madeAnew{fs::path()};
    for (const std::string& file : missing)
      for (fs::path dir = fs::path(file).parent_path(); !dir.empty(); dir = dir.parent_path()) madeAnew.insert(dir);
    for (const fs::path& dir : madeAnew) {
      fs::create_directories(linked / dir);
      for (const auto& entry : fs::directory_iterator(shipped / dir)) {
        const fs::path below = dir / entry.path().filename();
        if (madeAnew.count(below) || std::find(missing.begin(), missing.end(), below.string()) != missing.end()) continue;
        fs::create_symlink(entry.path(), linked / below);
      }
    }
    return linked.string();
  }
  void WriteExtras() {
    for (const auto& [code, width] : kCodes)
      for (const char* picture : {"_ks", "_opening", "_xg", "_1"})
        Write(std::string("Sprites/Langs/") + code + picture + ".svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                  "\" height=\"50\"><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    Write("Prefabs/nodes/BeginNode.json",
          R"({"name": "BeginNode", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"type": "Node"}]})");
    Write("Prefabs/Frames/Levels/Level_5.json",
          R"({"name": "Level_5", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"type": "MainMenuTestLevel"}]})");
  }

  static inline int serial_ = 0;
  std::filesystem::path root_;
};
