// The collection of endings through real taps on the shipped main frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_manage.hpp"
#include "main_menu_test_env.hpp"
#include "menu/main_collect_panel.hpp"

namespace {

struct CollectPanelTest : ::testing::Test {
  MainMenuTestEnv env;
  MainCollectPanel* panel = nullptr;

  void SetUp() override {
    panel = env.Frame()->collectPanel.get();
    ASSERT_NE(panel, nullptr);
    // Leaves the start screen for the level select, from which Show can tap collectBtn.
    env.Tap("startBtn");
  }
  void Show() {
    env.Tap("collectBtn");
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
  }
  // The object's rectangle on screen as {min, max} corners.
  static std::pair<engine::Vec2, engine::Vec2> OnScreen(const engine::GameObject* go) {
    // The two opposite local corners may swap order on either axis once mapped to the screen, so
    // min and max are taken per axis.
    const engine::Rect r = go->rect().rect();
    const engine::Vec2 a = engine::Canvas::Main()->LocalToScreen(go->rect(), {r.x, r.y});
    const engine::Vec2 b = engine::Canvas::Main()->LocalToScreen(go->rect(), {r.x + r.width, r.y + r.height});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  static bool Inside(const engine::GameObject* inner, const engine::GameObject* outer) {
    const auto [i0, i1] = OnScreen(inner);
    const auto [o0, o1] = OnScreen(outer);
    // Half a unit of slack on each side keeps rounding in the mapping from failing a slot that
    // sits flush with the view's edge.
    return i0.x >= o0.x - 0.5f && i0.y >= o0.y - 0.5f && i1.x <= o1.x + 0.5f && i1.y <= o1.y + 0.5f;
  }
  // Goes through the panel's own back button, so a test can call Show again afterwards.
  void Close() {
    env.Tap(panel->backBtn.get());
    ASSERT_FALSE(panel->gameObject().activeSelf());
  }
};

TEST_F(CollectPanelTest, OneSlotPerEndingCoveredUntilCollected) {
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "starts hidden";
  const auto& endings = DataManage::Instance().collectList;
  ASSERT_FALSE(endings.empty());
  // Checked from the endings to the slots: an ending without a slot fails, an extra slot would
  // not.
  for (const CollectData& ending : endings) {
    const bool hasSlot = std::any_of(panel->collcetList.begin(), panel->collcetList.end(),
                                     [&](const auto& slot) { return slot && slot->index == ending.Id; });
    EXPECT_TRUE(hasSlot) << "ending " << ending.Id;
  }
  Show();
  for (const auto& slot : panel->collcetList) EXPECT_TRUE(slot->select->activeSelf()) << "slot " << slot->index;
}

TEST_F(CollectPanelTest, ShowingAgainRefreshesTheCovers) {
  Show();
  Close();
  const CollectData& first = DataManage::Instance().collectList.front();
  // The ending is collected while the panel is hidden, so it is the next Show that has to uncover
  // the slot. SetCollect goes by the ending's Level, while slots are matched by its Id.
  ASSERT_NE(DataManage::Instance().SetCollect(first.Level), nullptr);
  Show();
  for (const auto& slot : panel->collcetList)
    EXPECT_EQ(slot->select->activeSelf(), slot->index != first.Id) << "slot " << slot->index;
  Close();
  EXPECT_TRUE(env.Find("selectPanel")->activeInHierarchy()) << "the level select stays under it";
}

TEST_F(CollectPanelTest, TheListScrollsSoEverySlotCanBeSeen) {
  Show();
  const engine::GameObject* view = env.Find("scroll");
  ASSERT_NE(view, nullptr);
  const engine::GameObject* first = &panel->collcetList.front()->gameObject();
  const engine::GameObject* last = &panel->collcetList.back()->gameObject();
  EXPECT_TRUE(Inside(first, view)) << "the list opens at its top";
  // Strokes from the middle of the list, as many as it takes to reach either end.
  for (int i = 0; i < 4; ++i) env.Drag(view, {0, -500});  // the finger pushes the list up
  // Four strokes ask for 2000 units of travel. Whatever exceeds the list's length must be stopped
  // at its end, or the last slot would leave the view again.
  EXPECT_TRUE(Inside(last, view)) << "the last ending can be brought into view";
  for (int i = 0; i < 4; ++i) env.Drag(view, {0, 500});
  EXPECT_TRUE(Inside(first, view)) << "and the list back down to the first";
}

}  // namespace
