// Where a resource path is looked for: overlay folders (newest first), then the assets root,
// then the fallback folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/resources.hpp"
#include "platform_test_folder.hpp"

namespace {

struct ResourcesRootsTest : ::testing::Test {
  PlatformTestFolder folder;
  // The root is shared by the whole process, so it is read before a test changes it and TearDown
  // puts it back; otherwise later tests would look in this test's folder.
  std::string previousRoot = engine::Resources::Root();

  // Writes the folder's own name as the file's content, so the text that LoadText returns tells
  // which folder answered.
  void Put(const std::string& root, const std::string& path) {
    const std::filesystem::path file = folder / (root + "/" + path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << root;
  }
  void TearDown() override { engine::Resources::SetRoot(previousRoot); }
};

TEST_F(ResourcesRootsTest, OverlaysComeFirstThenTheRootThenFallbacks) {
  Put("root", "Config/Goods.json");
  Put("root", "Config/Level.json");
  Put("overlay", "Config/Goods.json");
  Put("overlay", "Config/Tip.json");
  Put("newer", "Config/Tip.json");
  Put("fallback", "Config/Level.json");
  Put("fallback", "Audio/bg.txt");
  // The root has to come first, as SetRoot drops overlays added before it.
  engine::Resources::SetRoot(folder / "root");
  engine::Resources::AddFallbackRoot(folder / "fallback");
  engine::Resources::AddOverlayRoot(folder / "overlay");
  engine::Resources::AddOverlayRoot(folder / "newer");

  struct Case {
    const char* path;
    const char* from;  // the folder whose file answers; "" for none
  };
  // Paths carry no extension, yet match .json and .txt files. Config/Tip exists in both overlays
  // and the one added later wins. The path with ".." would reach a real file by climbing out of a
  // folder, but must yield nothing.
  for (const Case& c : {Case{"Config/Goods", "overlay"}, Case{"Config/Level", "root"}, Case{"Config/Tip", "newer"},
                        Case{"Audio/bg", "fallback"}, Case{"Config/Collect", ""}, Case{"../root/Config/Goods", ""}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(engine::Resources::LoadText(c.path).value_or(""), c.from);
  }
}

TEST_F(ResourcesRootsTest, ANewRootDropsTheOverlays) {
  Put("root", "Config/Goods.json");
  Put("overlay", "Config/Goods.json");
  engine::Resources::SetRoot(folder / "root");
  engine::Resources::AddOverlayRoot(folder / "overlay");
  ASSERT_EQ(engine::Resources::LoadText("Config/Goods").value_or(""), "overlay");
  // Setting the very same path again still drops the overlay.
  engine::Resources::SetRoot(folder / "root");
  EXPECT_EQ(engine::Resources::LoadText("Config/Goods").value_or(""), "root");
}

}  // namespace
