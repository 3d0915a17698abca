// Click bursts from the shipped "ClickEffects" template, spawned by the game controller's
// per-frame step when a press lands on an element tagged "Contact".

#include "ui/click_effects.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "levelplay/ugui_event_listener.hpp"
#include "pointer_test_env.hpp"
#include "ui/click_effects_manager.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// Sets up the shipped assets with a running game controller, a "Contact" table for presses to hit
// and an untagged wall. With positions taken as centres, the table spans y from -300 to 100 and
// the wall 250 to 450, so (0, 350) meets the wall alone and (0, 520) neither.
class ClickEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.AddFrameManager();
    controller = env.StartGameController();
    table = env.ui.Panel("table", nullptr, {0, -100}, {400, 400});
    table->SetTag("Contact");
    env.ui.Panel("wall", nullptr, {0, 350}, {400, 200});
  }
  // The effect objects on the canvas, in creation order.
  std::vector<ClickEffects*> Effects() const {
    std::vector<ClickEffects*> out;
    for (std::size_t i = 0; i < env.ui.root->childCount(); ++i)
      if (auto* e = env.ui.root->child(i)->GetComponent<ClickEffects>()) out.push_back(e);
    return out;
  }
  // Steps frames until no burst is left running, at most 120 of them. With no effects on the
  // canvas AllFinished holds at once and no frame runs.
  void WaitUntilFinished() {
    for (int i = 0; i < 120 && !AllFinished(); ++i) env.ui.Frame();
    ASSERT_TRUE(AllFinished());
  }
  // isPlaying reads the other way round from its name: it is false while a burst is on show and
  // true once it has ended, so a false one means the wait goes on.
  bool AllFinished() const {
    for (const ClickEffects* e : Effects())
      if (!e->isPlaying) return false;
    return true;
  }

  PointerTestEnv env{GameDataTestEnv::Assets::Shipped};
  GameController* controller = nullptr;
  GameObject* table = nullptr;
};

TEST_F(ClickEffectsTest, APressOnAContactElementShowsABurstWhereItLanded) {
  env.ui.Press({120, -150});
  ASSERT_EQ(Effects().size(), 1u) << "shown at the press, before the release";
  ClickEffects* effect = Effects()[0];
  const engine::Vec3 at = effect->rect().localPosition();
  EXPECT_NEAR(at.x, 120, 0.01);
  EXPECT_NEAR(at.y, -150, 0.01);
  EXPECT_EQ(at.z, 0);
  EXPECT_TRUE(effect->gameObject().activeSelf());
  EXPECT_FALSE(effect->isPlaying);
  ASSERT_TRUE(effect->anim && effect->anim1);
  env.ui.Release({120, -150});

  for (Vec2 elsewhere : {Vec2{0, 350}, Vec2{0, 520}}) {  // an untagged element, then nothing
    // A burst shown while the first one still runs needs a second object, so a count of 1 means
    // none was shown.
    env.ui.Tap(elsewhere);
    EXPECT_EQ(Effects().size(), 1u);
  }
  // The one burst object is free after this, so a new burst would reuse it and leave the count at
  // 1. The check below therefore looks at whether the object became active.
  WaitUntilFinished();
  controller->isInput = false;
  env.ui.Tap({0, -100});
  EXPECT_FALSE(Effects()[0]->gameObject().activeSelf()) << "no burst while input is closed";
}

TEST_F(ClickEffectsTest, TheRingEndsFirstThenTheBurstHidesAndWaitsToBeReused) {
  env.ui.Tap({0, -100});
  ClickEffects* effect = Effects().at(0);
  GameObject* ring = &effect->anim->gameObject();
  GameObject* sparkles = &effect->anim1->gameObject();
  int framesToRingEnd = 0;
  while (ring->activeSelf() && framesToRingEnd < 120) {
    EXPECT_TRUE(effect->gameObject().activeSelf());
    env.ui.Frame();
    ++framesToRingEnd;
  }
  EXPECT_FALSE(ring->activeSelf());
  // The zero size matters for reuse: the check after the second tap takes any width above 0 as
  // proof that the tween ran again.
  EXPECT_EQ(ring->rect().sizeDelta, Vec2{});
  EXPECT_TRUE(effect->gameObject().activeSelf()) << "the sparkles are still going";
  EXPECT_GT(sparkles->rect().sizeDelta.x, 0);
  WaitUntilFinished();
  EXPECT_FALSE(effect->gameObject().activeSelf());
  EXPECT_EQ(sparkles->rect().sizeDelta, Vec2{});

  env.ui.Tap({50, -50});
  ASSERT_EQ(Effects().size(), 1u);
  EXPECT_TRUE(effect->gameObject().activeSelf());
  EXPECT_TRUE(ring->activeSelf()) << "showing it again brings the ring back";
  env.Frames(3);
  EXPECT_GT(ring->rect().sizeDelta.x, 0) << "and the ring's tween plays again";
}

TEST_F(ClickEffectsTest, ThePoolGrowsOnlyForOverlappingBurstsAndReusesTheFirstFreeOne) {
  int tableTaps = 0;
  UGUIEventListener::Get(table)->onClick = UGUIEventListener::VoidDelegate::Function([&](GameObject*) { ++tableTaps; });
  env.ui.Tap({0, -100});
  env.ui.Tap({0, -100});
  EXPECT_EQ(tableTaps, 2) << "a burst never takes the taps of what lies under it";
  // Effects() follows the order of the root's children, and reuse moves an object to the end of
  // it, so the pointers are taken while index 0 is still the first burst.
  const std::vector<ClickEffects*> two = Effects();
  ASSERT_EQ(two.size(), 2u) << "the second tap came before the first burst ended";
  WaitUntilFinished();
  env.ui.Tap({0, -100});
  EXPECT_EQ(Effects().size(), 2u);
  EXPECT_TRUE(two[0]->gameObject().activeSelf()) << "the first one is reused";
  EXPECT_FALSE(two[1]->gameObject().activeSelf());
  EXPECT_EQ(env.ui.root->child(env.ui.root->childCount() - 1), &two[0]->gameObject()) << "drawn over the rest";
}

TEST(ClickEffectsManagerTest, BurstsOfAnEndedRunAreForgotten) {
  {
    // The inner scope destroys the first world before the next is built, while the manager behind
    // Instance() lives on. A leftover entry in its list would make two, or hand out an object of
    // the dead world.
    PointerTestEnv first{GameDataTestEnv::Assets::Shipped};
    first.AddFrameManager();
    ClickEffectsManager::Instance().Create(0, 0);
    ASSERT_EQ(first.ui.root->childCount(), 1u);
  }
  PointerTestEnv next{GameDataTestEnv::Assets::Shipped};  // a new world, as a new run has
  next.AddFrameManager();
  ClickEffectsManager::Instance().Create(10, 20);
  ASSERT_EQ(next.ui.root->childCount(), 1u);
  const auto* effect = next.ui.root->child(0)->GetComponent<ClickEffects>();
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->rect().localPosition().y, 20);
  EXPECT_EQ(ClickEffectsManager::Instance().effectList.size(), 1u);
}

}  // namespace
