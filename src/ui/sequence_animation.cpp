/*
 * Flips through sprites with a coroutine that wakes at the end of a drawn frame and calls Step,
 * which gathers game time and moves mCurFrame once a period has passed. Play restarts from frame
 * 0, while PlayReverse and Continue keep the frame and start a coroutine only when none runs.
 * IsPlaying is the shared switch: Pause and Stop merely clear it, and the coroutine ends itself at
 * its next check.
 */
#include "ui/sequence_animation.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

void SequenceAnimation::Describe(engine::TypeBuilder<SequenceAnimation>& t) {
  t.Field("ImageSource", &SequenceAnimation::ImageSource)
      .Field("FPS", &SequenceAnimation::FPS)
      .Field("SpriteFrames", &SequenceAnimation::SpriteFrames)
      .Field("Foward", &SequenceAnimation::Foward)
      .Field("AutoPlay", &SequenceAnimation::AutoPlay)
      .Field("PingPong", &SequenceAnimation::PingPong)
      .Field("Loop", &SequenceAnimation::Loop)
      .Field("isSetNativeSize", &SequenceAnimation::isSetNativeSize)
      .Method("Play", &SequenceAnimation::Play)
      .Method("PlayReverse", &SequenceAnimation::PlayReverse)
      .Method("Pause", &SequenceAnimation::Pause)
      .Method("Continue", &SequenceAnimation::Continue)
      .Method("Stop", &SequenceAnimation::Stop)
      .Method("Rewind", &SequenceAnimation::Rewind);
}
ENGINE_REGISTER_COMPONENT(SequenceAnimation);

void SequenceAnimation::Awake() {
  if (!ImageSource) ImageSource = gameObject().GetComponent<engine::Image>();
}

void SequenceAnimation::OnEnable() {
  if (AutoPlay) Play();
}

void SequenceAnimation::Play() {
  IsPlaying = true;
  Foward = true;
  // Ends the old run first; two live coroutines would both advance mCurFrame and mDelta.
  StopAllCoroutines();
  StartRun(true);
}

void SequenceAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
  // A run still going picks up the new direction at its next flip, so a second one is not wanted.
  if (!Running()) StartRun(false);
}

void SequenceAnimation::Continue() {
  if (IsPlaying) return;
  IsPlaying = true;
  if (!Running()) StartRun(false);
}

void SequenceAnimation::Stop() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void SequenceAnimation::Rewind() {
  mCurFrame = 0;
  SetSprite(0);
  Play();
}

void SequenceAnimation::AddActionAtFrame(int frame, const CallBack& ua) {
  if (!diu.emplace(frame, ua).second)
    engine::LogError("SequenceAnimation on '" + gameObject().path() + "': frame " + std::to_string(frame) +
                     " already has an action; the new one is ignored");
}

void SequenceAnimation::SetSprite(int idx) {
  // The range check also makes the SetSprite(0) of Stop and Rewind harmless on an empty list.
  if (!ImageSource || idx < 0 || idx >= FrameCount()) return;
  ImageSource->sprite = SpriteFrames[static_cast<std::size_t>(idx)];
  if (isSetNativeSize) ImageSource->SetNativeSize();
}

bool SequenceAnimation::Running() const {
  return routine_ != 0 && gameObject().world().coroutines().IsRunning(routine_);
}

void SequenceAnimation::StartRun(bool fromStart) {
  routine_ = gameObject().activeInHierarchy() ? StartCoroutine(PlayAnimation(fromStart)) : 0;
}

bool SequenceAnimation::Step() {
  mDelta += static_cast<float>(gameObject().world().time().deltaTime());
  // With FPS 5 a flip is due once more than 0.2 s has gathered.
  if (!(mDelta > 1 / FPS)) return true;
  mDelta = 0;  // the remainder is dropped: at most one flip a drawn frame
  const int shown = mCurFrame;
  mCurFrame += Foward ? 1 : -1;
  if (mCurFrame >= FrameCount() || mCurFrame < 0) {
    const bool pastEnd = mCurFrame >= FrameCount();
    if (!Loop) {
      mCurFrame = shown;  // the image keeps the last frame shown
      // Cleared before the callback, which therefore sees the run as ended.
      IsPlaying = false;
      if (onPlayEndCall) onPlayEndCall();
      return false;
    }
    // With four frames the order is 0 1 2 3 3 2 1 0 0 1; the action of a repeated end frame runs
    // both times.
    if (PingPong) {
      Foward = !pastEnd;
      mCurFrame = pastEnd ? FrameCount() - 1 : 0;  // the end frame stays for another period
    } else {
      mCurFrame = pastEnd ? 0 : FrameCount() - 1;
    }
  }
  SetSprite(mCurFrame);
  // Looked up after the sprite is set, so an action finds its frame in place. Starting a run makes
  // no flip, so it does not trigger frame 0's action.
  auto action = diu.find(mCurFrame);
  if (action != diu.end() && action->second) action->second();
  return true;
}

engine::Routine SequenceAnimation::PlayAnimation(bool fromStart) {
  if (fromStart) mCurFrame = 0;  // the sprite is left as it is until the first flip
  if (!IsPlaying || FrameCount() == 0) co_return;
  co_await engine::WaitForEndOfFrame{};
  // Checked before each flip as well as after it, so a pause stops the very next flip.
  while (IsPlaying && FrameCount() > 0) {
    if (!Step()) co_return;
    // The action run inside Step may have paused the animation or emptied the list.
    if (!IsPlaying || FrameCount() == 0) co_return;
    co_await engine::WaitForEndOfFrame{};
  }
}
