/*
 * Runs a timer on the world's clock: Start takes the current game time and registers with
 * MyTimeManager, whose per-frame Update then adds the delta time until CurTime passes EndTime.
 * Without a world both time and delta read 0, so the timer stands still.
 */
#include "timing/my_time.hpp"

#include "engine/core/world.hpp"
#include "timing/my_time_manager.hpp"

namespace {

float GameTimeNow() {
  const engine::World* world = engine::World::Current();
  return world ? static_cast<float>(world->time().time()) : 0.0f;
}

float FrameDeltaTime() {
  const engine::World* world = engine::World::Current();
  return world ? static_cast<float>(world->time().deltaTime()) : 0.0f;
}

}  // namespace

MyTime::MyTime(float duration, bool loop) : Duration(duration), IsLoop(loop) {}

MyTime::~MyTime() { MyTimeManager::RemoveTimer(this); }

float MyTime::Ratio() const {
  if (!IsStart) return 0;
  if (!(Duration > 0)) return 1;  // a zero-length timer is over as soon as it starts
  // Started at 5 with Duration 10, EndTime is 15; at CurTime 8 this gives 1 - 7/10 = 0.3. A pause
  // moves both times equally, so the ratio holds.
  return 1 - (EndTime - CurTime) / Duration;
}

void MyTime::Start() {
  IsStart = true;
  StartTime = CurTime = GameTimeNow();
  EndTime = StartTime + Duration;
  MyTimeManager::AddTimer(this);
  ++StartCount;
  OnStart();
}

void MyTime::Update() {
  if (!IsStart) return;
  const float dt = FrameDeltaTime();
  CurTime += dt;
  if (IsPause) EndTime += dt;  // the remaining time does not shrink while paused
  // Strictly greater: a frame landing exactly on EndTime still gets OnUpdate.
  if (CurTime > EndTime) {
    if (IsLoop) {
      OnLoop();
      return;
    }
    IsStart = false;
    ++FinishCount;
    OnEnd();  // may delete this timer: no member is touched after it
    // Only the address is compared, so nothing is found if the destructor has already left the
    // list.
    MyTimeManager::RemoveTimer(this);
    return;
  }
  OnUpdate();
}

void MyTime::Pause() {
  IsPause = true;
  OnPause();
}

void MyTime::Continue() {
  IsPause = false;
  OnContinue();
}

void MyTime::Cancel() {
  IsStart = false;
  OnCancel();
}

void MyTime::Reset() {
  IsStart = true;
  IsPause = false;
  StartTime = CurTime = GameTimeNow();
  EndTime = StartTime + Duration;
}
