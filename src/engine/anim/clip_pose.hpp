#pragma once
// A clip's tracks bound to the objects below an animated object, and the pose written to them.
// Targets are looked up once per bind (each time a state starts) and held by handles, so a
// destroyed target is skipped instead of touched.

#include <string>
#include <vector>

#include "engine/anim/animatable.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

class ClipPose {
 public:
  // Binds every track of `clip` below `root`; returns what could not be bound, as messages.
  std::vector<std::string> Bind(const AnimationClip& clip, GameObject& root);
  void Clear();
  // Writes the value of every curve at `time` seconds into the clip. Activating or deactivating
  // objects runs their callbacks; if one of them binds this pose again, the rest is left alone.
  void Apply(const AnimationClip& clip, double time);

 private:
  struct Target {
    Ref<GameObject> object;
    Ref<Component> colorOwner;
    AnimatableColor* color = nullptr;
    Ref<Component> spriteOwner;
    AnimatableSprite* sprite = nullptr;
  };
  static void ApplyTrack(const AnimTrack& track, Target& target, double time);

  std::vector<Target> targets_;  // one for each track of the bound clip
  unsigned binding_ = 0;          // changes with every Bind and Clear
};

}  // namespace engine
