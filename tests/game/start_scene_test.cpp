/*
 * Boots the shipped start scene and checks that a language is chosen, that the main frame is open
 * and active, and that the scene itself advances the timeout table.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"
#include "timing/set_timeout.hpp"

namespace {

// The shipped start scene.
struct StartSceneTest : HeadlessGameTest {

};

TEST_F(StartSceneTest, OpensTheMainFrameAndAdvancesTimeouts) {
  ASSERT_FALSE(GameController::IsNull());
  EXPECT_FALSE(GameController::Instance()->gameLanguage.empty()) << "chosen before the first frame";
  FrameManager* frames = FrameManager::Instance();
  ASSERT_NE(frames, nullptr);
  ASSERT_NE(frames->MainFrame(), nullptr);
  EXPECT_NE(dynamic_cast<MainFrame*>(frames->MainFrame()), nullptr);
  EXPECT_TRUE(frames->MainFrame()->gameObject().activeInHierarchy());

  int ran = 0;
  // No SetTimeout component is added here, so the callback can run only if the scene has one. At
  // 60 frames a second, 25 frames are 0.42 s and 35 are 0.58 s.
  SetTimeout::add(0.5f, CallBack::Function([&] { ++ran; }), true);
  for (int i = 0; i < 25; ++i) eng->Frame();
  EXPECT_EQ(ran, 0);
  for (int i = 0; i < 10; ++i) eng->Frame();
  EXPECT_EQ(ran, 1) << "the start scene's timeout component walks the table";
}

}  // namespace
