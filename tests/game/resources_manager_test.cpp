/*
 * Checks how the resource manager finds templates, texts and animation pictures under a root
 * folder. Each test gets a small folder of its own files, and the engine's resource root is
 * pointed there. The root and the template cache are shared by the whole process, so both are
 * reset after every test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace {

namespace fs = std::filesystem;

// A throwaway resource root with a few files.
struct ResourcesManagerTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("fk-resources-" + std::to_string(::getpid()));
  engine::World world;
  ResourcesManager* manager = nullptr;

  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  void SetUp() override {
    // Clears anything left by an earlier process that had the same id and did not finish.
    fs::remove_all(root);
    Write("Config/Level.json", R"([{"id":1}])");
    Write("Prefabs/Frames/MainFrame.json", R"({"name": "MainFrameTemplate", "children": [{"name": "startBtn"}]})");
    // Written out of order and with one foreign name, to give the sorting and filtering test
    // something to do.
    for (const char* n : {"walk_10", "walk_2", "run_1", "walk_1"})
      Write(std::string("Sprites/Anim/") + n + ".svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
    engine::Resources::SetRoot(root.string());
    // Has to follow the change of root, or templates and misses remembered from another folder
    // would still be served.
    engine::Templates::ClearCache();
    manager = ResourcesManager::Instance();
  }
  void TearDown() override {
    // Puts back the usual root for the other tests in this process.
    engine::Resources::SetRoot("assets");
    engine::Templates::ClearCache();
    fs::remove_all(root);
  }
};

TEST_F(ResourcesManagerTest, TemplatesAreInstantiatedNamedAndCachedMissesIncluded) {
  engine::GameObject* canvas = world.CreateObject("Canvas");
  engine::GameObject* frame = manager->GetSceneObject("Frames/MainFrame", "MainFrame", canvas);
  ASSERT_NE(frame, nullptr);
  // The template calls itself "MainFrameTemplate", so this name can only come from the argument.
  EXPECT_EQ(frame->name(), "MainFrame");
  EXPECT_EQ(frame->parent(), canvas);
  EXPECT_NE(frame->Find("startBtn"), nullptr);

  EXPECT_EQ(manager->GetSceneObject("Frames/Nothing", "x", nullptr), nullptr);
  // The file now exists, yet the lookup still fails, because the first miss was remembered.
  Write("Prefabs/Frames/Nothing.json", R"({"name": "late"})");
  EXPECT_EQ(manager->GetSceneObject("Frames/Nothing", "x", nullptr), nullptr) << "a miss is not looked for again";
}

TEST_F(ResourcesManagerTest, JsonTextsAndTheFolderFallback) {
  EXPECT_EQ(manager->GetJson("Level"), R"([{"id":1}])");
  // A table without a file gives an empty text, not an error.
  EXPECT_EQ(manager->GetJson("Tip"), "");
  EXPECT_EQ(ResourcesManager::Instance(), manager);
}

TEST_F(ResourcesManagerTest, AnimationFramesInNumericOrder) {
  std::vector<std::shared_ptr<Sprite>> all;
  for (const char* n : {"walk_10", "walk_2", "run_1", "walk_1"})
    all.push_back(Sprite::Load((root / "Sprites/Anim" / (std::string(n) + ".svg")).string(),
                               std::string("Sprites/Anim/") + n));
  std::vector<std::string> names;
  for (const auto& s : manager->GetAnimationSprites("walk", all)) names.push_back(ResourcesManager::SpriteName(*s));
  // Sorted as text, walk_10 would come before walk_2; the number after the name decides instead.
  // run_1 is left out because its name does not match.
  EXPECT_EQ(names, (std::vector<std::string>{"walk_1", "walk_2", "walk_10"}));
}

}  // namespace
