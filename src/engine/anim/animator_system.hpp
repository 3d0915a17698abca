#pragma once
// The enabled animators of one world, advanced once per frame in FramePhase::Animation. An
// animator lists itself when it becomes enabled on an active object; the first one installs
// the step into its world, which keeps it for the world's lifetime. Nothing to set up by hand.

#include <memory>
#include <vector>

namespace engine {

class Animator;
class World;

class AnimatorSystem {
 public:
  explicit AnimatorSystem(World& world) : world_(world) {}

  // The system of `world`, installed on first use.
  static std::shared_ptr<AnimatorSystem> For(World& world);

  void Add(Animator& animator);
  void Remove(Animator& animator);
  std::size_t count() const { return animators_.size(); }

  // Advances every listed animator by the world's game delta, in the order they were enabled.
  void Step();

 private:
  World& world_;
  std::vector<Animator*> animators_;
  std::vector<Animator*> stepping_;  // the step's snapshot: handlers may enable or disable others
  bool inStep_ = false;
};

}  // namespace engine
