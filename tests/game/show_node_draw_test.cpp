// The item close-up drawn over level 1 on the shipped game: the item's picture at its natural
// size in the middle of the panel, the level dimmed behind. Saved as ui_draw/show_node.png for a
// look (nothing in play opens it, so no script can take this picture).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../engine/ui_draw_test_support.hpp"
#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "engine/render/image_io.hpp"
#include "headless_game.hpp"
#include "levelplay/show_node.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"

namespace {

TEST(ShowNodeDraw, ShowsTheItemPictureOverTheDimmedLevel) {
  const auto data = std::filesystem::temp_directory_path() / ("fk-shownode-" + std::to_string(::getpid()));
  std::string error;
  auto eng = BootHeadlessGame(data, error);
  ASSERT_TRUE(eng) << error;
  ASSERT_NE(FrameManager::Instance()->OpenFrame("Level_1", true), nullptr);
  eng->Frame();

  auto* show = dynamic_cast<ShowNode*>(NodeManager::OpenNode("ShowNode", true, false));
  ASSERT_NE(show, nullptr);
  show->SetIcon("d_pm");
  for (int i = 0; i < 30; ++i) eng->Frame();  // the pop-up's grow-in tween
  const std::string file = uidraw::OutputFile("show_node.png");
  ASSERT_TRUE(eng->SaveScreenshot(file));

  const auto shown = engine::LoadImageFile(file);
  ASSERT_TRUE(shown);
  // The noodle packet is orange where the empty panel is cream; the level behind is dimmed.
  int orange = 0;
  for (int y = 470; y < 590; ++y)
    for (int x = 260; x < 380; ++x) {
      const SDL_Color c = shown->Get(x, y);
      orange += c.r > 200 && c.g > 110 && c.g < 210 && c.b < 100;
    }
  EXPECT_GT(orange, 1500) << "the item's picture in the middle of the panel";
  const SDL_Color wall = shown->Get(20, 200);
  EXPECT_LT(wall.r + wall.g + wall.b, 600) << "the level behind is not dimmed";
  ASSERT_NE(show->icon, nullptr);
  EXPECT_EQ(show->icon->rect().sizeDelta.x, 120) << "the picture keeps its natural size";
  eng.reset();
  engine::Templates::ClearCache();
  std::filesystem::remove_all(data);
}

}  // namespace
