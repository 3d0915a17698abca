/*
 * Checks which elements lie under a point and in what order, topmost first. Each case builds a
 * fresh scene of overlapping boxes, may change one thing in it, and then hit-tests one canvas
 * point twice: by asking the event system directly, and by moving the pointer there and reading
 * the hits it recorded. Both must give the same list of names.
 */
#include <functional>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_events_test_support.hpp"

using engine::GameObject;
using engine::Vec2;
using uitest::Box;
using uitest::UiFixture;

namespace {

// Canvas
//   back            400 x 400 at the centre
//     a             200 x 200, 20 left of the centre
//       a1          50 x 50 in a's middle
//       a2          40 x 40, hanging out of a's right side
//     b             200 x 200, 20 right of the centre, drawn after a
struct Scene : UiFixture {
  // Parents are declared before their children, because members are initialised in this order and
  // each child needs its parent's pointer. It also sets the sibling order, which puts b over a.
  GameObject* back = Panel("back", nullptr, {0, 0}, {400, 400});
  GameObject* a = Panel("a", back, {-20, 0}, {200, 200});
  GameObject* a1 = Panel("a1", a, {0, 0}, {50, 50});
  GameObject* a2 = Panel("a2", a, {110, 0}, {40, 40});
  GameObject* b = Panel("b", back, {20, 0}, {200, 200});
};

struct RaycastCase {
  const char* name;
  // May be null, which leaves the scene as built.
  std::function<void(Scene&)> change;
  Vec2 point;
  std::vector<std::string> topmostFirst;
};
void PrintTo(const RaycastCase& c, std::ostream* os) { *os << c.name; }


class UiEventsRaycast : public ::testing::TestWithParam<RaycastCase> {};

TEST_P(UiEventsRaycast, FindsElementsTopmostFirst) {
  Scene scene;
  const RaycastCase& c = GetParam();
  if (c.change) c.change(scene);
  EXPECT_EQ(scene.Names(scene.events.RaycastAll(scene.Screen(c.point))), c.topmostFirst);

  scene.MoveTo(c.point);  // the pointer's own hit test, as the frame sees it
  EXPECT_EQ(scene.events.IsPointerOverUIElement(), !c.topmostFirst.empty());
  EXPECT_EQ(scene.Names(scene.events.pointer().hits), c.topmostFirst);
}

// At {100, 0}, a2 is centred at -20 + 110 = 90 and spans 70 to 110, while a ends at 80. So a2 is
// hit without its parent, until the mask on a cuts it off there. At {0, 0} the point is inside a1,
// which spans -45 to 5. Switching off a's raycasts through the group removes a1 as well, whereas
// disabling a1's graphic leaves a in the list.
INSTANTIATE_TEST_SUITE_P(
    , UiEventsRaycast,
    ::testing::Values(
        RaycastCase{"LaterSiblingsAndChildrenOnTop", nullptr, {0, 0}, {"b", "a1", "a", "back"}},
        RaycastCase{"SiblingOrderChanged", [](Scene& s) { s.a->SetAsLastSibling(); }, {0, 0}, {"a1", "a", "b", "back"}},
        RaycastCase{"ChildOutsideItsParent", nullptr, {100, 0}, {"b", "a2", "back"}},
        RaycastCase{"NotARaycastTarget", [](Scene& s) { s.b->GetComponent<Box>()->raycastTarget = false; }, {0, 0},
                    {"a1", "a", "back"}},
        RaycastCase{"InactiveSubtree", [](Scene& s) { s.a->SetActive(false); }, {0, 0}, {"b", "back"}},
        RaycastCase{"DisabledGraphic", [](Scene& s) { s.a1->GetComponent<Box>()->SetEnabled(false); }, {0, 0},
                    {"b", "a", "back"}},
        RaycastCase{"GroupLetsRaysThrough",
                    [](Scene& s) { s.a->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, {0, 0},
                    {"b", "back"}},
        RaycastCase{"MaskClipsChildren", [](Scene& s) { s.a->AddComponent<engine::RectMask>(); }, {100, 0},
                    {"b", "back"}},
        RaycastCase{"RaycasterSwitchedOff", [](Scene& s) { s.canvas->raycasterEnabled = false; }, {0, 0}, {}},
        RaycastCase{"EmptySpace", nullptr, {0, 300}, {}}),
    uitest::CaseName());

}  // namespace
