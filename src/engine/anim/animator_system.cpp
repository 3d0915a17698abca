#include "engine/anim/animator_system.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace engine {

std::shared_ptr<AnimatorSystem> AnimatorSystem::For(World& world) {
  // Weak: the world's step owns the system, so a later world built at the same address finds
  // an expired entry and gets a fresh one.
  static std::unordered_map<const World*, std::weak_ptr<AnimatorSystem>> systems;
  if (auto it = systems.find(&world); it != systems.end())
    if (auto existing = it->second.lock()) return existing;
  std::erase_if(systems, [](const auto& entry) { return entry.second.expired(); });
  auto system = std::make_shared<AnimatorSystem>(world);
  systems[&world] = system;
  world.AddSystem(FramePhase::Animation, [system] { system->Step(); });
  return system;
}

void AnimatorSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimatorSystem::Step() {
  if (inStep_) return;
  inStep_ = true;
  // Destroys wait for the end of the frame, so the snapshot's animators stay allocated; one
  // disabled or deactivated by an earlier handler is skipped.
  stepping_ = animators_;
  for (Animator* a : stepping_)
    if (a->isActiveAndEnabled()) a->StepFrame(world_.time());
  stepping_.clear();
  inStep_ = false;
}

}  // namespace engine
