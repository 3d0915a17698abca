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
    env.Tap("startBtn");
  }
  void Show() {
    env.Tap("collectBtn");
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
  }
  void Close() {
    env.Tap(panel->backBtn.get());
    ASSERT_FALSE(panel->gameObject().activeSelf());
  }
};

TEST_F(CollectPanelTest, OneSlotPerEndingCoveredUntilCollected) {
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "starts hidden";
  const auto& endings = DataManage::Instance().collectList;
  ASSERT_FALSE(endings.empty());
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
  ASSERT_NE(DataManage::Instance().SetCollect(first.Level), nullptr);
  Show();
  for (const auto& slot : panel->collcetList)
    EXPECT_EQ(slot->select->activeSelf(), slot->index != first.Id) << "slot " << slot->index;
  Close();
  EXPECT_TRUE(env.Find("selectPanel")->activeInHierarchy()) << "the level select stays under it";
}

}  // namespace
