/*
 * Works out what the canvas groups on an object and above it amount to, with one upward walk that
 * the three queries share. Nothing is cached, so a query sees the groups as they are now.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
ENGINE_REGISTER_COMPONENT(CanvasGroup);

namespace {
// Walks the enabled groups from `object` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    // A disabled group is passed over whole, its ignoreParentGroups included.
    if (!g || !g->enabled()) continue;
    if (!visit(*g)) return;
    // Checked after the visit, so the group that ignores its parents still counts itself.
    if (g->ignoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float a = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Two groups at 0.5 give 0.25.
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = result && g.interactable;
    // Stops at the first group that is off, since none above can turn it on again.
    return result;
  });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = result && g.blocksRaycasts;
    return result;
  });
  return result;
}

}  // namespace engine
