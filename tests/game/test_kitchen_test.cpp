// The test kitchen's own rule, which its pass and fail scripts cannot show because a refused use
// stops a script: the spice is not usable until the carrots are in the pot.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "automation/script_runner.hpp"
#include "data/data_manage.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/test_kitchen.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct TestKitchenTest : HeadlessGameTest {
  std::ostringstream out;

  void SetUp() override {
    HeadlessGameTest::SetUp();
    if (HasFatalFailure()) return;
    engine::Resources::AddOverlayRoot(FK_TEST_DIR "/fixtures/kitchen");
    DataManage::Instance().Init();  // the kitchen's own item table
  }
  int Play(const std::string& script) {
    std::istringstream in(script);
    return ScriptRunner(*eng).Run(in, out);
  }
};

TEST_F(TestKitchenTest, SpiceIsRefusedUntilTheCarrotsAreInThePot) {
  ASSERT_EQ(Play("open Level_1\ntap salt\ntap pepper\ntap trueBtn\nexpect item spice 1\n"), 0) << out.str();
  auto* kitchen = dynamic_cast<TestKitchen*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(kitchen, nullptr);

  EXPECT_EQ(Play("use spice pot\n"), 1);
  EXPECT_NE(out.str().find("expected 'pot' to take 'spice', found the item not armed over it"), std::string::npos)
      << out.str();
  EXPECT_EQ(Play("wait 1\nexpect item spice 1\nexpect inactive spiceAnim\n"), 0) << out.str();
  EXPECT_FALSE(kitchen->IsOver());

  ASSERT_EQ(Play("tap carrot\ntap carrot\ntap carrot\nuse carrots\nidle\nexpect active potCarrots\n"), 0) << out.str();
  const GoodsData* spice = MenuFrame::Instance()->FindData("spice");
  ASSERT_NE(spice, nullptr);
  EXPECT_TRUE(spice->IsUse);
  EXPECT_EQ(Play("use spice pot\nexpect over pass\n"), 0) << out.str();
}

}  // namespace
