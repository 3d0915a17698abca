/*
 * Turns a clip's tracks into values on live objects. Bind resolves the tracks into targets_, then
 * Apply walks both lists and ApplyTrack writes one track's curves to its object. The clip given to
 * Apply has to be the one last bound, since tracks and targets are matched by index alone.
 * binding_ lets Apply notice that a callback has rebound or cleared the pose under it.
 */
#include "engine/anim/clip_pose.hpp"

#include "engine/core/component.hpp"

namespace engine {
namespace {

// The first component of `object` that implements the interface, with a handle to check it by.
template <class Interface>
Interface* FindAnimatable(GameObject& object, Ref<Component>& owner) {
  for (const auto& c : object.components()) {
    if (auto* found = dynamic_cast<Interface*>(c.get())) {
      // The interface pointer says nothing about lifetime, so the component's handle is stored
      // with it and tested before the pointer is used.
      owner = c.get();
      return found;
    }
  }
  owner = nullptr;
  return nullptr;
}

}  // namespace

std::vector<std::string> ClipPose::Bind(const AnimationClip& clip, GameObject& root) {
  ++binding_;
  targets_.clear();
  // Fresh empty targets, one per track: a track that fails to bind keeps its slot, so later
  // indices still line up, and ApplyTrack skips it for its null object.
  targets_.resize(clip.tracks.size());
  std::vector<std::string> problems;
  const std::string clipLabel = "clip '" + clip.name + "'";
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimTrack& track = clip.tracks[i];
    Target& target = targets_[i];
    GameObject* object = track.path.empty() ? &root : root.Find(track.path);
    if (!object) {
      problems.push_back(clipLabel + " animates '" + track.path + "', which is not below the animated object");
      continue;
    }
    target.object = object;
    const std::string objectLabel = track.path.empty() ? "the animated object" : "'" + track.path + "'";
    // A missing colour or sprite is only reported; the object stays bound, so the track's
    // position, scale and other curves still play.
    if (track.animatesColor) {
      target.color = FindAnimatable<AnimatableColor>(*object, target.colorOwner);
      if (!target.color) problems.push_back(clipLabel + " animates the colour of " + objectLabel + ", which has no graphic with a colour");
    }
    if (track.animatesSprite) {
      target.sprite = FindAnimatable<AnimatableSprite>(*object, target.spriteOwner);
      if (!target.sprite) problems.push_back(clipLabel + " swaps the sprite of " + objectLabel + ", which has no graphic with a sprite");
    }
  }
  return problems;
}

void ClipPose::Clear() {
  ++binding_;
  targets_.clear();
}

void ClipPose::Apply(const AnimationClip& clip, double time) {
  // SetActive inside ApplyTrack can run a handler that calls Bind or Clear, which replaces the
  // targets. The changed counter then ends the loop before old tracks are written to new targets.
  const unsigned binding = binding_;
  for (std::size_t i = 0; i < clip.tracks.size() && i < targets_.size(); ++i) {
    ApplyTrack(clip.tracks[i], targets_[i], time);
    if (binding_ != binding) return;
  }
}

void ClipPose::ApplyTrack(const AnimTrack& track, Target& target, double time) {
  GameObject* object = target.object.get();
  if (!object) return;
  RectTransform& rect = object->rect();
  AnimatableColor* color = target.colorOwner ? target.color : nullptr;
  // Starts from the current colour so that channels without a curve keep their value: with only a
  // ColorA curve, r, g and b are written back as read.
  Color tint = color ? color->GetAnimColor() : Color{};
  // -1 means no Active curve was met, so the object's active state is left alone.
  int activeKey = -1;
  for (const AnimCurve& curve : track.curves) {
    switch (curve.property) {
      case AnimProperty::PositionX: rect.anchoredPosition.x = curve.Evaluate(time); break;
      case AnimProperty::PositionY: rect.anchoredPosition.y = curve.Evaluate(time); break;
      case AnimProperty::PositionZ: rect.localZ = curve.Evaluate(time); break;
      case AnimProperty::Rotation: rect.localEulerAngles.z = curve.Evaluate(time); break;
      case AnimProperty::ScaleX: rect.localScale.x = curve.Evaluate(time); break;
      case AnimProperty::ScaleY: rect.localScale.y = curve.Evaluate(time); break;
      case AnimProperty::Scale: rect.localScale.x = rect.localScale.y = curve.Evaluate(time); break;
      case AnimProperty::ColorR: tint.r = curve.Evaluate(time); break;
      case AnimProperty::ColorG: tint.g = curve.Evaluate(time); break;
      case AnimProperty::ColorB: tint.b = curve.Evaluate(time); break;
      case AnimProperty::ColorA: tint.a = curve.Evaluate(time); break;
      case AnimProperty::SizeX: rect.sizeDelta.x = curve.Evaluate(time); break;
      case AnimProperty::SizeY: rect.sizeDelta.y = curve.Evaluate(time); break;
      case AnimProperty::Active: activeKey = curve.KeyAt(time).value != 0 ? 1 : 0; break;
      case AnimProperty::Sprite:
        if (target.spriteOwner && target.sprite) target.sprite->SetAnimSprite(curve.KeyAt(time).sprite);
        break;
    }
  }
  if (color) color->SetAnimColor(tint);
  // Last: activation runs callbacks that may do anything, this object's pose is written by then.
  if (activeKey >= 0) object->SetActive(activeKey == 1);
}

}  // namespace engine
