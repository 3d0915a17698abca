// The authored trigger: a tap plays its animations while the input gate is open, once unless
// told otherwise.

#include <gtest/gtest.h>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game_data_test_support.hpp"
#include "levelplay/my_anim_event.hpp"
#include "levelplay/tap_to_play.hpp"
#include "levelplay/ugui_event_listener.hpp"

namespace {

struct TapToPlayTest : ::testing::Test {
  GameDataTestEnv env{GameDataTestEnv::Assets::Shipped};
  engine::World world;
  GameController* controller = world.CreateObject("GameController")->AddComponent<GameController>();
  engine::GameObject* cat = world.CreateObject("cat");
  engine::GameObject* mishap = world.CreateObject("mishap");
  TapToPlay* trigger = cat->AddComponent<TapToPlay>();

  void SetUp() override {
    mishap->AddComponent<MyAnimEvent>();
    mishap->SetActive(false);
    trigger->anims = {mishap->GetComponent<MyAnimEvent>()};
    world.RunFrame(1.0 / 60);  // starts
  }
  // Whether a tap on the cat (re)started the mishap.
  bool Tap() {
    mishap->SetActive(false);
    engine::PointerEventData tap;
    UGUIEventListener::Get(cat)->OnPointerClick(tap);
    return mishap->activeSelf();
  }
};

TEST_F(TapToPlayTest, PlaysOnceWhileTheGateIsOpen) {
  controller->isInput = false;
  EXPECT_FALSE(Tap()) << "a tap during a scripted animation";
  controller->isInput = true;
  EXPECT_TRUE(Tap());
  EXPECT_FALSE(Tap()) << "a second tap";
}

TEST_F(TapToPlayTest, KeepsPlayingWhenNotOnce) {
  trigger->once = false;
  EXPECT_TRUE(Tap());
  EXPECT_TRUE(Tap());
}

}  // namespace
