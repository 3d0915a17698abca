/*
 * Checks which object receives each pointer notification, and in what order, when injected input
 * runs through the event system. Handlers append strings such as "Down:cell" to the fixture's
 * journal, and the tests compare it as a whole, so a missing, extra or reordered call fails. Tests
 * that reuse a scene clear the journal between steps, while hover and click counts carry over from
 * one step to the next. The handlers here take only some kinds of event, which shows how each kind
 * finds its own receiver.
 */
#include <algorithm>

#include "ui_events_test_support.hpp"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;
using Journal = std::vector<std::string>;

namespace {

class UiEventsDelivery : public ::testing::Test, public uitest::UiFixture {
 protected:
  // The journal without hover notifications.
  Journal Presses() const {
    Journal out;
    // rfind with position 0 can match only at the start of the string, so this drops entries by
    // prefix and keeps the rest in order.
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                 [](const std::string& e) { return e.rfind("Enter:", 0) != 0 && e.rfind("Exit:", 0) != 0; });
    return out;
  }
};

// Takes presses and clicks, not drags.
class Tapper : public engine::Behaviour,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerClickHandler {
 public:
  // Keeps a reference, so the journal must outlive the component.
  explicit Tapper(Journal& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { journal_.push_back("Down:" + gameObject().name()); }
  void OnPointerUp(PointerEventData&) override { journal_.push_back("Up:" + gameObject().name()); }
  void OnPointerClick(PointerEventData&) override { journal_.push_back("Click:" + gameObject().name()); }

 private:
  Journal& journal_;
};

// Takes clicks and nothing else.
class ClickOnly : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  explicit ClickOnly(Journal& journal) : journal_(journal) {}
  void OnPointerClick(PointerEventData&) override { journal_.push_back("Click:" + gameObject().name()); }

 private:
  Journal& journal_;
};

TEST_F(UiEventsDelivery, EachNotificationGoesToTheNearestHandlerOfItsKindUpTheHierarchy) {
  GameObject* panel = Panel("panel", nullptr, {0, 0}, {300, 300});
  GameObject* badge = Panel("badge", panel, {0, 0}, {100, 100});
  GameObject* icon = Panel("icon", badge, {0, 0}, {50, 50});
  uitest::Listener* panelListener = Listen(panel);
  badge->AddComponent<ClickOnly>(journal);

  Tap({0, 0});  // on the icon, which handles nothing
  // Each kind is resolved separately from the icon upwards. The badge is nearer but takes clicks
  // alone, so the down and up pass it and reach the panel, while the click stops at the badge.
  EXPECT_EQ(journal, (Journal{"Enter:panel", "Down:panel", "Up:panel", "Click:badge"}));

  journal.clear();
  Tap({100, 100});  // on the panel only: its own click, the second in a row
  EXPECT_EQ(Presses(), (Journal{"Down:panel", "Up:panel", "Click:panel"}));
  EXPECT_EQ(panelListener->lastClickCount, 1) << "the previous click went to another target";
  Tap({100, 100});
  EXPECT_EQ(panelListener->lastClickCount, 2);

  journal.clear();
  badge->GetComponent<ClickOnly>()->SetEnabled(false);
  // With the icon inactive the tap lands on the badge itself, so its disabled handler is the first
  // one looked at.
  icon->SetActive(false);
  Tap({0, 0});  // a disabled handler is passed over
  EXPECT_EQ(Presses(), (Journal{"Down:panel", "Up:panel", "Click:panel"}));
}

TEST_F(UiEventsDelivery, ReleasingOverAnotherTargetGivesTheUpButNoClick) {
  Listen(Panel("left", nullptr, {-100, 0}, {100, 100}));
  Listen(Panel("right", nullptr, {100, 0}, {100, 100}));
  Press({-100, 0});
  engine::Input::Get().InjectPointerMove(Screen({100, 0}));  // moved and released in one frame
  Release({100, 0});
  // Hover moves on to the right panel before the release is handled, yet the up still goes to the
  // object that was pressed. No drag begins either, although the left panel listens for drags and
  // the pointer moved 200 units.
  EXPECT_EQ(journal, (Journal{"Enter:left", "Down:left", "Exit:left", "Enter:right", "Up:left"}));
}

struct ThresholdCase {
  const char* name;
  int screenWidth, screenHeight;  // the canvas scale follows the screen
  float movePixels;
  Journal expected;
};
// Found by gtest, which then prints the case's name in place of its raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }


class UiEventsDragThreshold : public uitest::UiFixture, public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(UiEventsDragThreshold, SmallMovesStillClickLargerOnesDrag) {
  const ThresholdCase& c = GetParam();
  // Has to come before Screen, which converts canvas points using the scale that this layout sets.
  canvas->Layout(c.screenWidth, c.screenHeight);
  Listen(Panel("item", nullptr, {0, 0}, {300, 300}));
  const Vec2 start = Screen({0, 0});
  const Vec2 end = start + Vec2{c.movePixels, 0};
  auto& input = engine::Input::Get();
  input.InjectPointerDown(start);
  // A frame after each injected event makes the press, the move and the release arrive separately;
  // a move and release sharing one frame would not start a drag.
  Frame();
  input.InjectPointerMove(end);
  Frame();
  input.InjectPointerUp(end);
  Frame();
  journal.erase(journal.begin());  // Enter:item
  EXPECT_EQ(journal, c.expected);
}

// Defined above the instantiation because globals in one source file are initialised from top to
// bottom, and the cases copy these lists.
const Journal kClick{"Down:item", "Up:item", "Click:item"};
const Journal kDrag{"Down:item", "BeginDrag:item", "Drag:item", "Up:item", "EndDrag:item"};

// The threshold is 10 canvas units, and reaching it exactly already drags. At 1280 pixels the
// scale is 2, so 19 pixels are 9.5 units and still click, while 20 pixels are 10 units and drag.
INSTANTIATE_TEST_SUITE_P(, UiEventsDragThreshold,
                         ::testing::Values(ThresholdCase{"BelowAtReferenceSize", 640, 1136, 9, kClick},
                                           ThresholdCase{"AtReferenceSize", 640, 1136, 10, kDrag},
                                           ThresholdCase{"BelowOnADenserScreen", 1280, 2272, 19, kClick},
                                           ThresholdCase{"PastOnADenserScreen", 1280, 2272, 20, kDrag}),
                         uitest::CaseName());

TEST_F(UiEventsDelivery, ADragTakesThePressOverFromTheObjectThatGotTheDown) {
  GameObject* list = Panel("list", nullptr, {0, 0}, {400, 400});
  GameObject* cell = Panel("cell", list, {0, 0}, {100, 100});
  Listen(list);
  auto* tapper = cell->AddComponent<Tapper>(journal);  // like a button: no drag handler

  Drag({0, 0}, {0, 60}, 2);
  // The list's BeginDrag comes before the cell's Up, and the real release then brings only
  // EndDrag. The two steps of the move give the two Drag entries.
  EXPECT_EQ(Presses(), (Journal{"Down:cell", "BeginDrag:list", "Up:cell", "Drag:list", "Drag:list", "EndDrag:list"}))
      << "the cell lets go when the list starts dragging, and never clicks";

  journal.clear();
  tapper->SetEnabled(false);
  Listen(cell);  // the cell drags itself
  Drag({0, 0}, {0, 60}, 1);
  // When the pressed object is also the one dragged, nothing is taken over, so its Up waits for
  // the release and comes just before EndDrag.
  EXPECT_EQ(Presses(), (Journal{"Down:cell", "BeginDrag:cell", "Drag:cell", "Up:cell", "EndDrag:cell"}));
}

TEST_F(UiEventsDelivery, EnterAndExitFollowTheTopmostObjectThroughTheHierarchy) {
  GameObject* panel = Panel("panel", nullptr, {0, 0}, {400, 400});
  GameObject* a = Panel("a", panel, {-100, 0}, {150, 150});
  GameObject* a1 = Panel("a1", a, {0, 0}, {50, 50});
  GameObject* b = Panel("b", panel, {100, 0}, {150, 150});
  for (GameObject* o : {panel, a, a1, b}) Listen(o);

  MoveTo({-100, 0});
  EXPECT_EQ(journal, (Journal{"Enter:panel", "Enter:a", "Enter:a1"})) << "outermost first";
  journal.clear();
  // Still inside a, which spans x -175 to -25, but outside a1, which spans -125 to -75.
  MoveTo({-150, 0});
  EXPECT_EQ(journal, (Journal{"Exit:a1"}));
  journal.clear();
  MoveTo({100, 0});
  // The panel is an ancestor of both, so it stays entered and gets neither an exit nor an enter.
  EXPECT_EQ(journal, (Journal{"Exit:a", "Enter:b"}));
  journal.clear();
  MoveTo({100, 10});
  EXPECT_TRUE(journal.empty()) << "moving within the same object";
  MoveTo({0, 500});
  EXPECT_EQ(journal, (Journal{"Exit:b", "Exit:panel"})) << "innermost first";
}

}  // namespace
