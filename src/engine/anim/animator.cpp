/*
 * Runs the playback of one animator: it picks a state, moves its time on, applies the pose and
 * sends the events crossed. OnEnable lists the animator with its world's AnimatorSystem and starts
 * the default state. StepFrame and Update both lead to Advance, which follows transitions first,
 * then moves the time, then applies the pose and last fires events. Play and transitions meet in
 * StartState, which only prepares the playback. It also raises run_, by which an Advance still in
 * progress notices that it has been replaced.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_system.hpp"
#include "engine/anim/clip_events.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

Animator::~Animator() {
  // Normally OnDisable has unlisted it; this covers an animator deleted without a destroy.
  if (auto system = system_.lock()) system->Remove(*this);
}

// Only appends. An animator enabled while it had no states stays idle until Play, a transition or
// the next enabling starts one.
void Animator::AddState(std::string_view clipPath) { states.push_back(AnimatorState::FromPath(clipPath, Where() + ": ")); }

void Animator::AddState(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    LogWarning(Where() + ": AddState without a clip");
    return;
  }
  states.push_back(AnimatorState::FromClip(std::move(clip)));
}

void Animator::OnEnable() {
  auto system = AnimatorSystem::For(gameObject().world());
  system->Add(*this);
  system_ = system;
  ValidateOnce();
  const int index = DefaultStateIndex();
  if (index >= 0) StartState(index, 0);
}

// Clip, time and bound pose are left as they are, so the getters still describe the stopped state.
// The weak pointer lets this work when the system is already gone.
void Animator::OnDisable() {
  if (auto system = system_.lock()) system->Remove(*this);
  system_.reset();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) {
    LogWarning(Where() + ": Play('" + std::string(stateName) + "') on layer " + std::to_string(layer) +
               ", but only layer 0 exists");
    return;
  }
  const int index = FindState(stateName);
  if (index < 0) {
    LogWarning(Where() + ": Play('" + std::string(stateName) + "'): no such state");
    return;
  }
  // NaN or infinity would spread into time_ and every later pose, so such a start becomes 0.
  StartState(index, std::isfinite(normalizedTime) ? normalizedTime : 0.f);
}

void Animator::Update(float deltaSeconds) {
  if (!isActiveAndEnabled()) return;
  Advance(deltaSeconds);
}

void Animator::StepFrame(const Time& time) {
  // A state started during this frame, or not shown yet, shows its start pose first.
  const bool showStart = startPending_ || startFrame_ == time.frameCount();
  Advance(showStart ? 0 : time.deltaTime());
}

void Animator::StartState(int index, double normalizedTime) {
  // The state becomes current even when it has no clip, so transitions can still lead out of it by
  // name.
  current_ = index;
  clip_ = states[static_cast<std::size_t>(index)].clip;
  ++run_;
  startPending_ = true;
  startFrame_ = gameObject().world().time().frameCount();
  if (!clip_) {
    time_ = 0;
    pose_.Clear();
    return;
  }
  // For a 2 s clip a normalised time of 1.5 gives 3 s. A looping clip keeps that, halfway through
  // its second loop, while another is held at 2 s. Negative values start at 0.
  const double start = std::max(0.0, normalizedTime) * clip_->length;
  time_ = clip_->loops() ? start : std::min(start, clip_->length);
  for (const std::string& problem : pose_.Bind(*clip_, gameObject())) WarnOnce(Where() + ": " + problem);
}

// A transition taken here shows its start pose in this same advance, with the delta left unused.
// The time before the move is kept as the lower bound for the events; startPending_ decides
// whether events exactly at that time are due.
void Animator::Advance(double deltaSeconds) {
  const bool transitioned = FollowTransitions();
  if (!clip_) return;
  // Held for the whole advance: handlers may start another state.
  const std::shared_ptr<const AnimationClip> clip = clip_;
  const double from = time_;
  const bool includeFrom = startPending_;
  if (!transitioned && deltaSeconds > 0) {
    time_ += deltaSeconds;
    // Summed frame deltas land a hair short of the end: count that as the end.
    if (!clip->loops() && time_ > clip->length - kAnimTimeSlack) time_ = clip->length;
  }
  // Cleared before the pose and the events, because either may start another state that sets it
  // again; clearing it afterwards would lose that state's start events.
  startPending_ = false;
  const unsigned run = run_;
  Ref<Animator> self(this);
  // time_ keeps growing through the loops, so a looping 2 s clip at 5 s shows the pose of 1 s.
  // loops() guarantees a length above 0 for the division.
  pose_.Apply(*clip, clip->loops() ? std::fmod(time_, clip->length) : time_);
  // Applying the pose can destroy this object or restart it. The reference is tested first, since
  // run_ cannot be read once the animator is gone.
  if (!self || run_ != run) return;
  FireEvents(*clip, from, includeFrom, run);
}

// The due events are gathered before the first handler runs. They point into the clip, which
// Advance keeps alive even if a handler switches to another one.
void Animator::FireEvents(const AnimationClip& clip, double from, bool includeFrom, unsigned run) {
  std::vector<const AnimEvent*> due;
  CollectEvents(clip, from, time_, includeFrom, due);
  Ref<Animator> self(this);
  for (const AnimEvent* e : due) {
    if (!self || run_ != run || !isActiveAndEnabled()) return;
    if (!gameObject().SendMessage(e->method, e->arg))
      WarnOnce(Where() + ": clip '" + clip.name + "' calls '" + e->method +
               "', but no component of the object has that method");
  }
}

// List order is priority, and one transition at most is taken per advance. One that leads to the
// current state is skipped; otherwise a parameter that stays true would restart the state each
// time.
bool Animator::FollowTransitions() {
  const std::string& current = CurrentStateName();
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != current) continue;
    if (t.to == current) continue;
    const AnimatorParameter* p = parameters.Find(t.when);
    if (!p || p->value != t.equals) continue;
    const int index = FindState(t.to);
    if (index < 0) continue;
    StartState(index, 0);
    return true;
  }
  return false;
}

// Only stores the value; transitions test it at the next Advance.
void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorParameter* p = parameters.Find(name)) {
    p->value = value;
    return;
  }
  WarnOnce(Where() + ": SetBool('" + std::string(name) + "'): no such parameter");
}

bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameter* p = parameters.Find(name);
  return p && p->value;
}

bool Animator::HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  // states is a public field and may have shrunk since the state started, so the index is checked
  // again.
  return current_ >= 0 && static_cast<std::size_t>(current_) < states.size()
             ? states[static_cast<std::size_t>(current_)].name
             : none;
}

const std::string& Animator::CurrentClipName() const {
  static const std::string none;
  return clip_ ? clip_->name : none;
}

double Animator::normalizedTime() const {
  if (!clip_) return 0;
  // A clip without length counts as finished, which also avoids dividing by 0.
  return clip_->length > 0 ? time_ / clip_->length : 1;
}

bool Animator::IsPlaying() const {
  return clip_ && isActiveAndEnabled() && (clip_->loops() || time_ < clip_->length);
}

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::DefaultStateIndex() {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  const int index = FindState(defaultState);
  return index >= 0 ? index : 0;
}

// Runs at the first enabling, when template fields and anything added in code before then are in
// place. Later additions are not checked.
void Animator::ValidateOnce() {
  if (validated_) return;
  validated_ = true;
  if (!defaultState.empty() && FindState(defaultState) < 0)
    LogWarning(Where() + ": no default state '" + defaultState + "'; using the first state");
  for (const AnimatorTransition& t : transitions) {
    const std::string label = Where() + ": transition to '" + t.to + "'";
    if (FindState(t.to) < 0) LogWarning(label + " leads to no state");
    if (!t.from.empty() && FindState(t.from) < 0) LogWarning(label + " starts from no state '" + t.from + "'");
    if (!parameters.Find(t.when)) LogWarning(label + " tests no parameter '" + t.when + "'");
  }
}

// The whole text is the key, so a fault met on every frame is logged once while a different one
// still gets through.
void Animator::WarnOnce(const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  LogWarning(message);
}

std::string Animator::Where() const { return "Animator on '" + gameObject().path() + "'"; }

}  // namespace engine
