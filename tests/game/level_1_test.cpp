// Level 1 on its shipped template: the noodles only become usable once the water is in, and the
// guide shows on the first visit of an installation only.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "headless_game_test.hpp"
#include "levelplay/guide_node.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_1.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"

namespace {

struct Level_1Test : HeadlessGameTest {

  Level_1* Open() {
    auto* level = dynamic_cast<Level_1*>(FrameManager::Instance()->OpenFrame("Level_1", true));
    eng->Frame();
    return level;
  }
};

TEST_F(Level_1Test, TheNoodlesBecomeUsableOnceTheWaterIsPoured) {
  Level_1* level = Open();
  ASSERT_NE(level, nullptr);
  GoodsData* noodles = MenuFrame::Instance()->FindData("d_pm");
  ASSERT_NE(noodles, nullptr);
  EXPECT_FALSE(noodles->IsUse);

  level->UseGoods("d_sh", level->gameObject().FindDeep("sw1_guo"));
  Seconds(1);
  EXPECT_FALSE(noodles->IsUse) << "usable only when the pouring has ended";
  Seconds(2);
  EXPECT_TRUE(noodles->IsUse);
  EXPECT_FALSE(level->IsOver());

  // A restart starts from the configured record again.
  Open();
  EXPECT_FALSE(MenuFrame::Instance()->FindData("d_pm")->IsUse);
}

TEST_F(Level_1Test, TheGuideShowsOnTheFirstVisitOnly) {
  Open();
  EXPECT_NE(NodeManager::GetNode<GuideNode>(), nullptr);
  EXPECT_TRUE(eng->prefs().HasKey(Level_1::kGuideShownKey));
  Open();
  Seconds(0.1);
  EXPECT_EQ(NodeManager::GetNode<GuideNode>(), nullptr);
}

}  // namespace
