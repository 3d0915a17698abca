/*
 * Drives a warp list through a real scroll view in a small engine world and checks which data
 * indices its pooled items show. A test first builds the list with MakeList, which also sets the
 * fixture's pointers, then usually calls Init and changes the list by scrolling, jumping,
 * inserting or removing. The results are read in three ways: the indices held by the items in use,
 * the indices passed to the fill callback, and the identity of the item objects under the content.
 * The last two tell a reused item from a rebuilt one.
 */
#include "ui/ui_warp_content.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace {

using Arrangement = UIWarpContent::Arrangement;

// A 600 × 600 scroll view whose content hangs from its top-left corner, and an inactive item
// template beside the content.
class UIWarpContentTest : public ::testing::Test {
 protected:
  // The view starts inactive and is switched on after the last field is set, so the component
  // never becomes active half configured. Cells take the template's 200 × 200 size, so the
  // 600-pixel view shows three lines.
  UIWarpContent* MakeList(Arrangement arrangement, int perLine, int viewCount) {
    engine::GameObject* view = world.CreateObject("list", nullptr, /*active=*/false);
    view->rect().sizeDelta = {600, 600};
    auto* scroll = view->AddComponent<engine::ScrollView>();
    content = world.CreateObject("content", view);
    content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0, 1};
    content->rect().sizeDelta = {600, 600};
    scroll->content = content;
    scroll->horizontal = arrangement == Arrangement::Horizontal;
    scroll->vertical = arrangement == Arrangement::Vertical;
    engine::GameObject* itemTemplate = world.CreateObject("item", view, /*active=*/false);
    itemTemplate->rect().sizeDelta = {200, 200};

    list = view->AddComponent<UIWarpContent>();
    list->arrangement = arrangement;
    list->maxPerLine = perLine;
    list->viewCount = viewCount;
    list->scrollRect = scroll;
    list->content = content;
    list->itemTemplate = itemTemplate;
    list->onInitializeItem = CallBack2<engine::GameObject*, int>::Function([this](engine::GameObject* item, int index) {
      initialised.push_back(index);
      // The item must already carry its new index as its name when the callback runs; the tests
      // rely on this to find items by name.
      EXPECT_EQ(item->name(), std::to_string(index));
    });
    view->SetActive(true);
    return list;
  }
  // The data indices the items in use show, sorted.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const auto& item : list->listItem) out.push_back(item->Index());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Children already marked for destruction may still hang under the content, so they are left
  // out; otherwise a discarded item would count as a live one.
  std::set<engine::GameObject*> ItemObjects() const {
    std::set<engine::GameObject*> out;
    for (std::size_t i = 0; i < content->childCount(); ++i)
      if (!content->child(i)->destroyPending()) out.insert(content->child(i));
    return out;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
  }
  // The content hangs from its top-left corner, so a larger y moves it up and brings later lines
  // into view.
  void ScrollTo(float y) {
    content->rect().anchoredPosition.y = y;
    world.RunFrame(1.0 / 60);  // the scroll view reports the move
  }

  // The world owns the objects that content and list point to, so the fixture never deletes them.
  // Both stay null until MakeList runs.
  engine::World world;
  engine::GameObject* content = nullptr;
  UIWarpContent* list = nullptr;
  std::vector<int> initialised;
};

struct CellCase {
  Arrangement arrangement;
  float widthSpace, heightSpace;
  int index;
  engine::Vec3 expected;
};

class UIWarpContentCellTest : public UIWarpContentTest, public ::testing::WithParamInterface<CellCase> {};

// No Init is needed here: the position follows from the index, the template size and the gaps,
// which are set after activation.
TEST_P(UIWarpContentCellTest, ItemsSitOnTheirCells) {
  const CellCase c = GetParam();
  MakeList(c.arrangement, 3, 5);
  list->cellWidthSpace = c.widthSpace;
  list->cellHeightSpace = c.heightSpace;
  EXPECT_EQ(list->getLocalPositionByIndex(c.index), c.expected);
}

// With three per line, index 4 is the second cell of the second line. Without gaps its centre is
// 100 + 200 = 300 on both axes. A horizontal list fills downwards first, so index 5 is column 1,
// row 2: x 300, y -500.
INSTANTIATE_TEST_SUITE_P(
    Grids, UIWarpContentCellTest,
    ::testing::Values(CellCase{Arrangement::Vertical, 0, 0, 4, {300, -300, 0}},
                      // Rows: the gap between columns is the height gap, not the width gap.
                      CellCase{Arrangement::Vertical, 50, 10, 4, {310, -310, 0}},
                      CellCase{Arrangement::Vertical, 0, 0, 0, {100, -100, 0}},
                      CellCase{Arrangement::Horizontal, 50, 10, 4, {350, -310, 0}},
                      CellCase{Arrangement::Horizontal, 0, 0, 5, {300, -500, 0}}));

TEST_F(UIWarpContentTest, InitFillsTheWindowAndSizesTheContent) {
  MakeList(Arrangement::Vertical, 3, 3);
  list->Init(10);
  // Ten entries at three per line need four lines, 4 × 200 = 800, while the window of three lines
  // holds nine items.
  EXPECT_EQ(content->rect().sizeDelta.y, 800);
  EXPECT_EQ(Shown(), Range(0, 9));
  EXPECT_EQ(initialised, Range(0, 9));
  EXPECT_EQ(ItemObjects().size(), 9u);
  engine::GameObject* four = content->Find("4");
  ASSERT_NE(four, nullptr);
  EXPECT_TRUE(four->activeSelf());
  EXPECT_EQ(four->rect().localPosition(), (engine::Vec3{300, -300, 0}));

  list->cellHeightSpace = 10;
  list->SetDataCount(11);
  // Eleven entries still take four lines, but the three gaps between them now count: 4 × 200 + 3 ×
  // 10 = 830.
  EXPECT_EQ(content->rect().sizeDelta.y, 830);
}

TEST_F(UIWarpContentTest, InitWithNoEntriesChangesNothing) {
  MakeList(Arrangement::Vertical, 3, 3);
  list->Init(10);
  initialised.clear();
  list->Init(0);
  EXPECT_EQ(list->dataCount, 10);
  EXPECT_EQ(Shown(), Range(0, 9));
  EXPECT_TRUE(initialised.empty());
}

TEST_F(UIWarpContentTest, ScrollingPastALineReusesTheItemsThatLeftTheWindow) {
  MakeList(Arrangement::Vertical, 3, 3);
  list->Init(30);
  // Comparing object pointers proves reuse, since a destroyed and recreated item could show the
  // same index and name.
  const std::set<engine::GameObject*> before = ItemObjects();
  std::set<engine::GameObject*> firstLine;
  for (const char* name : {"0", "1", "2"}) firstLine.insert(content->Find(name));
  initialised.clear();

  ScrollTo(150);
  EXPECT_EQ(list->curScrollPerLineIndex, 0) << "less than a line";
  EXPECT_TRUE(initialised.empty());

  ScrollTo(250);
  EXPECT_EQ(list->curScrollPerLineIndex, 1);
  EXPECT_EQ(Shown(), Range(3, 12));
  EXPECT_EQ(initialised, (std::vector<int>{9, 10, 11}));
  EXPECT_EQ(ItemObjects(), before) << "no item object made or destroyed";
  std::set<engine::GameObject*> lastLine;
  for (const char* name : {"9", "10", "11"}) lastLine.insert(content->Find(name));
  EXPECT_EQ(lastLine, firstLine) << "the line that left is the one reused";

  ScrollTo(1150);
  EXPECT_EQ(Shown(), Range(15, 24));
  EXPECT_EQ(ItemObjects(), before);
}

TEST_F(UIWarpContentTest, ShowIndexOfTheLastLineRefreshesFromTheLineBefore) {
  MakeList(Arrangement::Vertical, 3, 5);
  list->showLine = 3;
  list->Init(30);
  list->ShowIndex(29);
  EXPECT_EQ(content->rect().anchoredPosition.y, 1400);
  EXPECT_EQ(list->curScrollPerLineIndex, 6);
  EXPECT_EQ(Shown(), Range(18, 30));

  list->ShowIndex(4);  // already visible from the top: nothing moves
  EXPECT_EQ(content->rect().anchoredPosition.y, 1400);
}

TEST_F(UIWarpContentTest, RemovingAnEntryShiftsTheFollowingItemsAndRefillsTheWindow) {
  MakeList(Arrangement::Vertical, 3, 5);
  list->Init(30);
  const std::set<engine::GameObject*> before = ItemObjects();
  initialised.clear();
  // Indices 0 to 3 keep their content and get no callback. The ten items after the removed one
  // move down by one, and its own object is filled with 14. The callbacks are sorted because their
  // order is not part of the check.
  list->DelItem(4);
  EXPECT_EQ(list->dataCount, 29);
  EXPECT_EQ(Shown(), Range(0, 15));
  std::sort(initialised.begin(), initialised.end());
  EXPECT_EQ(initialised, Range(4, 15)) << "shifted items are filled again, the freed one shows 14";
  EXPECT_EQ(ItemObjects(), before);

  list->DelItem(29);  // out of range
  list->DelItem(-1);
  EXPECT_EQ(list->dataCount, 29);
}

TEST_F(UIWarpContentTest, InsertingWithTheEndInViewMakesRoomForTheNewEntry) {
  MakeList(Arrangement::Vertical, 3, 5);
  list->Init(5);
  initialised.clear();
  // Five entries leave free room in a window of fifteen, so the insertion needs one more item.
  // Entries 2 to 4 become 3 to 5, and the sixth entry still fits in two lines, hence the height of
  // 400.
  list->AddItem(2);
  EXPECT_EQ(list->dataCount, 6);
  EXPECT_EQ(Shown(), Range(0, 6));
  EXPECT_EQ(content->rect().sizeDelta.y, 400);
  std::vector<int> sorted = initialised;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Range(2, 6));

  list->AddItem(7);  // beyond the end
  EXPECT_EQ(list->dataCount, 6);
}

TEST_F(UIWarpContentTest, InsertingAboveTheWindowRefillsTheItemsInPlace) {
  MakeList(Arrangement::Vertical, 3, 2);
  list->Init(30);
  initialised.clear();
  // The window is already full with six items and the data goes on past it, so the count of items
  // stays and indices 1 to 5 are filled again, here in ascending order.
  list->AddItem(1);
  EXPECT_EQ(list->dataCount, 31);
  EXPECT_EQ(Shown(), Range(0, 6));
  EXPECT_EQ(initialised, Range(1, 6));
}

TEST_F(UIWarpContentTest, AMissingSettingIsReportedAndTheListStaysAsItWas) {
  MakeList(Arrangement::Vertical, 3, 3);
  list->itemTemplate = nullptr;
  // The capture has to exist before Init so that it sees the message, which must name both the
  // missing field and the list's object.
  engine::LogCapture log;
  list->Init(10);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "itemTemplate"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'list'"));
  EXPECT_EQ(list->dataCount, 0);
  EXPECT_TRUE(list->listItem.empty());
}

}  // namespace
