// An animation that hides scene objects as it starts (startHideGo) shows its own copies of them,
// named like the originals. A copy that does not start where its original stands makes the
// picture jump the moment the animation begins, and moving a prop without its copies is easy to
// miss; so every copy's first pose (its placement, or the clip's pose at 0 where the clip moves
// it) must cover its original. An original that belongs to another animation (a later clip taking
// over from an earlier one's copies) may be covered where that animation starts or where it ends.
#include <cmath>
#include <sstream>

#include "automation/content_check_context.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/clip_pose.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_template.hpp"
#include "levelplay/my_anim_event.hpp"

namespace {

// Canvas units a copy may sit off its original before the jump shows.
constexpr float kPlacementTolerance = 1.0f;

bool SamePlace(const engine::GameObject& a, const engine::GameObject& b) {
  const auto ca = a.rect().WorldCorners();
  const auto cb = b.rect().WorldCorners();
  for (std::size_t i = 0; i < ca.size(); ++i)
    if (std::fabs(ca[i].x - cb[i].x) > kPlacementTolerance || std::fabs(ca[i].y - cb[i].y) > kPlacementTolerance)
      return false;
  return true;
}

std::string Describe(const engine::GameObject& go) {
  const auto c = go.rect().WorldCorners();
  std::ostringstream out;
  out << "centre (" << std::lround((c[0].x + c[2].x) / 2) << ", " << std::lround((c[0].y + c[2].y) / 2) << ") size "
      << std::lround(c[2].x - c[0].x) << " x " << std::lround(c[2].y - c[0].y);
  return out.str();
}

void CollectNamed(engine::GameObject& at, const std::string& name, std::vector<engine::GameObject*>& found) {
  for (std::size_t i = 0; i < at.childCount(); ++i) {
    engine::GameObject* child = at.child(i);
    if (child->name() == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

// Puts the animation in the pose its first frame shows, or its last one.
void ApplyPose(engine::GameObject& animated, bool last = false) {
  const auto* animator = animated.GetComponent<engine::Animator>();
  if (!animator || animator->states.empty() || !animator->states.front().clip) return;
  const engine::AnimationClip* clip = animator->states.front().clip.get();
  for (const auto& state : animator->states)
    if (state.name == animator->defaultState && state.clip) clip = state.clip.get();
  engine::ClipPose pose;
  pose.Bind(*clip, animated);
  pose.Apply(*clip, last ? clip->length : 0);
}

// The animation object above `go` (below `root`), if `go` is one of an animation's copies.
engine::GameObject* OwningAnimation(engine::GameObject& go, const engine::GameObject& root) {
  for (engine::GameObject* at = go.parent(); at && at != &root; at = at->parent())
    if (at->GetComponent<MyAnimEvent>()) return at;
  return nullptr;
}

bool CoveredBy(const std::vector<engine::GameObject*>& copies, const engine::GameObject& original) {
  for (const engine::GameObject* copy : copies)
    if (SamePlace(*copy, original)) return true;
  return false;
}

void CheckCopies(engine::GameObject& root, const std::string& file, ContentReport& report) {
  for (MyAnimEvent* anim : root.GetComponentsInChildren<MyAnimEvent>()) {
    engine::GameObject& animated = anim->gameObject();
    ApplyPose(animated);
    for (const auto& original : anim->startHideGo) {
      if (!original) continue;
      std::vector<engine::GameObject*> copies;
      CollectNamed(animated, original->name(), copies);
      if (copies.empty()) continue;
      bool covered = CoveredBy(copies, *original);
      if (engine::GameObject* earlier = OwningAnimation(*original, root); !covered && earlier && earlier != &animated) {
        ApplyPose(*earlier, true);
        covered = CoveredBy(copies, *original);
        ApplyPose(*earlier);
      }
      if (covered) continue;
      report.Add(file, "animation '" + animated.PathBelow(&root) + "' starts its copy of '" + original->name() +
                           "' at " + Describe(*copies.front()) + ", but '" + original->PathBelow(&root) +
                           "' stands at " + Describe(*original) + ": the picture jumps as the animation starts");
    }
  }
}

}  // namespace

void CheckPlacements(ContentContext& ctx) {
  for (const auto& path : ListResources(kLevelTemplateFolder, ".json")) {
    const auto instance = ctx.instances.find(path);
    if (instance == ctx.instances.end()) continue;
    // Posing changes the instance, so pose a copy of it.
    engine::GameObject* copy = engine::Templates::Clone(*instance->second, ctx.holder);
    if (!copy) continue;
    CheckCopies(*copy, path + ".json", ctx.report);
    ctx.world.Destroy(copy);
  }
}
