#pragma once
// Plays animation clips on an object: one clip at a time (layer 0), chosen by named states
// (state name = clip name), switched by Play or by transitions on truth parameters.
//
// Timing. The world advances every enabled animator on an active object once per frame, in
// FramePhase::Animation, by the frame's game delta. A state that starts (Play, a transition,
// activation) shows its start pose at the next advance without moving on, and that advance
// fires the events placed at the start time; from then on each frame moves it on by the game
// delta and fires every event it crosses, exactly once, the one at the clip's end included.
// A non-looping clip then holds its last pose; a looping one fires its events once per loop.
// Update(0) applies the pose at once (and fires the start events if they have not fired).
//
// Activation. Whenever the animator becomes enabled on an active object (the object is
// activated, or SetEnabled(true)), it starts its default state from the beginning. Disabling
// it, or deactivating the object, keeps the last pose and stops time. Parameter values are kept
// across both.
//
// Events call the named method, with the event's argument, on the components of the animator's
// own object (GameObject::SendMessage). Handlers may play, disable or deactivate the animator:
// events of the interrupted playback that were still due in that advance are dropped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_settings.hpp"
#include "engine/anim/clip_pose.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class AnimatorSystem;
class Time;

class Animator : public Behaviour {
 public:
  ~Animator() override;

  // Template fields. The first state is the default when `defaultState` is empty.
  std::vector<AnimatorState> states;
  std::string defaultState;
  AnimatorParameters parameters;
  std::vector<AnimatorTransition> transitions;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("states", &Animator::states)
        .Field("defaultState", &Animator::defaultState)
        .Field("parameters", &Animator::parameters)
        .Field("transitions", &Animator::transitions);
  }

  // Building an animator in code (templates set the fields instead).
  void AddState(std::string_view clipPath);
  void AddState(std::shared_ptr<const AnimationClip> clip);
  void AddParameter(std::string name, bool defaultValue = false) { parameters.Add(std::move(name), defaultValue); }
  void AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }

  // Starts (or restarts) a state at `normalizedTime` (0 = start, 1 = end). Only layer 0 exists;
  // -1 means "whichever layer holds the state". Unknown states are reported and ignored.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  // Advances by `deltaSeconds` now (0: apply the current pose). Does nothing while disabled or
  // on an inactive object.
  void Update(float deltaSeconds);

  // Truth parameters; an undeclared name is reported and ignored (GetBool gives false).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  bool HasState(std::string_view stateName) const;
  // The state on layer 0 and its clip; empty names / nullptr when there is none.
  const std::string& CurrentStateName() const;
  const std::string& CurrentClipName() const;
  const AnimationClip* CurrentClip() const { return clip_.get(); }
  // Seconds into the state since it started, loops included.
  double time() const { return time_; }
  // time / clip length: 1 at the end of a non-looping clip, growing past 1 through the loops of
  // a looping one.
  double normalizedTime() const;
  // Enabled on an active object, with a clip that loops or has not reached its end.
  bool IsPlaying() const;

 protected:
  using Behaviour::Update;  // the per-frame hook; the world advances animators itself
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  // One frame of the world's animation step.
  void StepFrame(const Time& time);
  void Advance(double deltaSeconds);
  void StartState(int index, double normalizedTime);
  bool FollowTransitions();
  int FindState(std::string_view name) const;
  int DefaultStateIndex();
  void FireEvents(const AnimationClip& clip, double from, bool includeFrom, unsigned run);
  void ValidateOnce();
  void WarnOnce(const std::string& message);
  std::string Where() const;

  int current_ = -1;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
  bool startPending_ = false;  // the start pose and start events have not been applied yet
  long startFrame_ = -1;       // the world frame the state started in
  unsigned run_ = 0;           // changes whenever a state starts
  ClipPose pose_;
  std::weak_ptr<AnimatorSystem> system_;
  bool validated_ = false;
  std::vector<std::string> warned_;
};

}  // namespace engine
