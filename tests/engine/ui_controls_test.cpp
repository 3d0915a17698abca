/*
 * Simulates taps and drags on small panel trees and checks how buttons, toggles, sliders and
 * scroll views change their values, call their listeners and refuse input. The tests share a
 * fixture that supplies the panels and the pointer calls. Each listener records into a local or a
 * fixture field, so a test can check both the resulting state and how often it was reported. The
 * template test builds the same controls from JSON instead and needs no pointer input.
 */
#include <algorithm>
#include <functional>

#include "engine/core/object_template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_events_test_support.hpp"

using engine::GameObject;
using engine::Vec2;

namespace {

// Screen-to-local conversions go through world units and back.
constexpr float kTolerance = 1e-3f;

class UiControls : public ::testing::Test, public uitest::UiFixture {};

struct ButtonCase {
  const char* name;
  std::function<void(engine::Button&)> change;
  int clicks;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }


class UiControlsButton : public uitest::UiFixture, public ::testing::TestWithParam<ButtonCase> {};

// The tap lands at the centre, which the label covers (80 x 30 inside 100 x 50), so a counted
// click also shows that a press on a child without handlers reaches the button above it.
TEST_P(UiControlsButton, ClicksOnlyWhileInteractable) {
  GameObject* panel = Panel("panel", nullptr, {0, 0}, {300, 300}, false);
  auto* button = Panel("ok", panel, {0, 0}, {100, 50})->AddComponent<engine::Button>();
  Panel("label", &button->gameObject(), {0, 0}, {80, 30});  // a child without handlers of its own
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The plain case passes nullptr, and calling an empty std::function throws, hence the test
  // before the call.
  if (GetParam().change) GetParam().change(*button);
  Tap({0, 0});
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    , UiControlsButton,
    ::testing::Values(ButtonCase{"Interactable", nullptr, 1},
                      ButtonCase{"NotInteractable", [](engine::Button& b) { b.interactable = false; }, 0},
                      ButtonCase{"InANonInteractableGroup",
                                 [](engine::Button& b) {
                                   // The group sits on the parent panel while the button's own
                                   // flag stays untouched, so the block has to be inherited.
                                   b.gameObject().parent()->AddComponent<engine::CanvasGroup>()->interactable = false;
                                 },
                                 0},
                      ButtonCase{"ListenerOutlivedByButton",
                                 [](engine::Button& b) {
                                   // This listener is tied to a separate object that is gone
                                   // before the tap. It must not run, while the test's own
                                   // listener still counts, so one click is expected and not zero.
                                   GameObject* owner = b.gameObject().world().CreateObject("owner");
                                   b.onClick.AddListener(*owner, [] { FAIL() << "its owner is gone"; });
                                   b.gameObject().world().Destroy(owner);
                                   // Destroying is deferred, so the flush makes the owner really
                                   // disappear before the tap.
                                   b.gameObject().world().FlushDestroys();
                                 },
                                 1}),
    uitest::CaseName());

TEST_F(UiControls, ToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
  GameObject* box = Panel("sound", nullptr, {0, 0}, {80, 80});
  GameObject* check = Panel("check", box, {0, 0}, {40, 40}, false);
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->graphic = check;
  // Sets a known off state before the listener exists, so the first tap turns the toggle on.
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  Tap({0, 0});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->activeSelf());
  Tap({0, 0});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->activeSelf());
  toggle->SetIsOn(false);  // no change, no call
  toggle->interactable = false;
  Tap({0, 0});
  // One entry for each of the first two taps. Neither setting the value it already had nor the tap
  // while not interactable may add a third.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiControls, SliderFollowsThePointerAlongItsTrack) {
  // A 200-wide track from x = -100 to 100, handle and fill inside it.
  GameObject* slider = Panel("volume", nullptr, {0, 0}, {200, 40});
  // The area is as wide as the track, so the anchors of the handle and the fill inside it are
  // fractions of the track and can be compared directly with the slider's value.
  GameObject* area = Panel("area", slider, {0, 0}, {200, 40}, false);
  GameObject* handle = Panel("handle", area, {0, 0}, {20, 40});
  GameObject* fill = Panel("fill", area, {0, 0}, {0, 40}, false);
  auto* s = slider->AddComponent<engine::Slider>();
  s->handleRect = handle;
  s->fillRect = fill;
  std::vector<float> changes;
  s->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  // The value is the pointer's share of the track: (50 + 100) / 200 = 0.75.
  Press({50, 0});  // on the track, not the handle
  EXPECT_NEAR(s->value(), 0.75f, kTolerance);
  EXPECT_EQ(handle->rect().anchorMin.x, s->value());
  EXPECT_EQ(fill->rect().anchorMax.x, s->value());
  // (54 + 100) / 200 = 0.77, from a move of only 4 units.
  MoveTo({54, 0});  // below the drag threshold, and still followed
  EXPECT_NEAR(s->value(), 0.77f, kTolerance);
  MoveTo({-180, 0});  // past the left end
  Release({-180, 0});
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  // The three changes are 0.75, 0.77 and 0. Releasing where the pointer already was reports
  // nothing more.
  EXPECT_EQ(changes.size(), 3u);

  // Here the group is on the slider's own object. If the drag were followed, the value would end
  // at 1, as x = 100 is the track's right end.
  s->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false;
  Drag({0, 0}, {100, 0});
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
}

TEST_F(UiControls, ControlsTakeTheirSettingsFromTemplates) {
  // References such as sound/check are paths from the template's root, not from the object that
  // holds the component.
  constexpr const char* kPanel = R"({"name": "Panel", "children": [
    {"name": "sound", "components": [{"type": "Toggle", "isOn": true, "graphic": "sound/check"}],
     "children": [{"name": "check", "active": false}]},
    {"name": "volume", "components": [{"type": "Slider", "value": 0.25, "interactable": false,
                                        "handleRect": "volume/area/knob"}],
     "children": [{"name": "area", "children": [{"name": "knob"}]}]},
    {"name": "view", "components": [{"type": "ScrollView", "vertical": false}], "children": [{"name": "content"}]},
    {"name": "ok", "components": [{"type": "Button", "interactable": false}, {"type": "RectMask"}]}
  ]})";
  auto tmpl = engine::Templates::Parse("Panel", kPanel);
  ASSERT_TRUE(tmpl);
  GameObject* panel = engine::Templates::Instantiate(*tmpl, root, world);
  ASSERT_TRUE(panel);

  auto* toggle = panel->Find("sound")->GetComponent<engine::Toggle>();
  EXPECT_TRUE(toggle->isOn());
  // The template marks check as inactive, so it can only be active here because the toggle, which
  // starts on, switched it.
  EXPECT_TRUE(panel->Find("sound/check")->activeSelf()) << "the graphic follows the state from the start";
  auto* slider = panel->Find("volume")->GetComponent<engine::Slider>();
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_FALSE(slider->interactable);
  // The knob was given no anchor, so 0.25 must come from the slider placing its handle on
  // creation.
  EXPECT_EQ(panel->Find("volume/area/knob")->rect().anchorMin.x, 0.25f);
  auto* scroll = panel->Find("view")->GetComponent<engine::ScrollView>();
  EXPECT_EQ(scroll->content.get(), panel->Find("view/content")) << "bound by name";
  // The template leaves horizontal out, so this is the component's default.
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);
  EXPECT_FALSE(panel->Find("ok")->GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(panel->Find("ok")->GetComponent<engine::RectMask>());
}

// Content 600 wide in a view 200 wide leaves 400 units of travel, so the content's x runs from 0
// down to -400 and the normalized position is -x / 400.
class UiControlsScroll : public UiControls {
 protected:
  // A 200 x 200 viewport over content 600 wide, its left edge at the viewport's, with a button on it.
  UiControlsScroll() {
    GameObject* view = Panel("view", nullptr, {0, 0}, {200, 200});
    view->AddComponent<engine::RectMask>();
    content = Panel("content", view, {0, 0}, {600, 200}, false);
    // With anchor and pivot both on the left edge, anchoredPosition.x is the distance between the
    // left edges of content and viewport.
    content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0, 0.5f};
    GameObject* item = Panel("item", content, {50, 0}, {60, 60});
    // The button's centre is 50 units right of the content's left edge, which puts it at x = -100
    // + 50 = -50 before any scrolling.
    item->rect().anchorMin = item->rect().anchorMax = {0, 0.5f};
    button = item->AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    scroll = view->AddComponent<engine::ScrollView>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->onValueChanged.AddListener([this](Vec2 p) { reported.push_back(p.x); });
  }
  float ContentX() const { return content->rect().anchoredPosition.x; }

  GameObject* content = nullptr;
  engine::Button* button = nullptr;
  engine::ScrollView* scroll = nullptr;
  int clicks = 0;
  std::vector<float> reported;
};

TEST_F(UiControlsScroll, DragScrollsWithinTheContentBoundsAndCancelsTheClick) {
  Tap({-50, 0});
  EXPECT_EQ(clicks, 1) << "a tap on the content's button";

  Drag({-50, 0}, {-150, 40});
  EXPECT_EQ(clicks, 1) << "a drag that started on the button";
  EXPECT_NEAR(ContentX(), -100, kTolerance) << "follows the finger, horizontally only";
  EXPECT_EQ(content->rect().anchoredPosition.y, 0);
  // 100 of the 400 units of travel are used: 0.25.
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.25f, kTolerance);

  // The button now spans x -180 to -120, wholly left of the viewport's edge at -100.
  Tap({-150, 0});
  EXPECT_EQ(clicks, 1) << "the button has scrolled out of the view, which clips it";

  // Unclamped, the 950-unit drag would take the content from -100 to -1050. It stops at 200 - 600
  // = -400.
  Drag({50, 0}, {-900, 0});
  EXPECT_NEAR(ContentX(), -400, kTolerance) << "right edges meet";
  Drag({-50, 0}, {900, 0});
  EXPECT_NEAR(ContentX(), 0, kTolerance) << "left edges meet";
  EXPECT_NEAR(reported.back(), 0.0f, kTolerance);
  // The last report is 0 after the drag back, so the largest one shows that the right end was
  // reported on the way.
  EXPECT_NEAR(*std::max_element(reported.begin(), reported.end()), 1.0f, kTolerance);

  // Drops the reports of the drags, so the count below covers only the move made from code.
  reported.clear();
  scroll->SetNormalizedPosition({0.5f, 0});
  EXPECT_NEAR(ContentX(), -200, kTolerance);
  Frame();
  // An ASSERT, because reading the first element of an empty vector below would be undefined.
  ASSERT_EQ(reported.size(), 1u) << "reported once, in the frame it moved";
  EXPECT_NEAR(reported[0], 0.5f, kTolerance);
}

}  // namespace
