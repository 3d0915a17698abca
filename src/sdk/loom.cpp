/*
 * Producers push into two static queues, each under its own mutex, and Update empties them on the
 * main thread. Due actions move to a member list first and run with no lock held, immediate ones
 * before delayed ones. Delays count from gameTime_, an atomic copy of the world's clock. RunAsync
 * does not use the queues: it starts a detached thread for each job.
 */
#include "sdk/loom.hpp"

#include <chrono>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace Orvek {

void Loom::Describe(engine::TypeBuilder<Loom>&) {}
ENGINE_REGISTER_COMPONENT(Loom);

void Loom::Initialize() {
  // An existing component is kept; OnDisable clears the reference, after which a later call can
  // build a new one.
  if (_current) return;
  engine::World* world = engine::World::Current();
  if (!world) return;  // not running: nothing would ever drain the queue
  initialized = true;
  engine::GameObject* holder = world->CreateObject("Loom");
  holder->SetHiddenFromHierarchy(true);
  holder->SetSurviveSceneChange(true);
  _current = holder->AddComponent<Loom>();
  // Stored at once, so a delay queued before the first Update counts from this world's current
  // time.
  gameTime_.store(world->time().time());
}

Loom* Loom::Current() {
  Initialize();
  return _current.get();
}

void Loom::QueueOnMainThread(Action taction) { QueueOnMainThread(std::move(taction), std::any{}); }

void Loom::QueueOnMainThread(Action taction, std::any tparam) {
  std::lock_guard lock(actionsLock_);
  _actions.push_back({std::move(taction), std::move(tparam)});
}

void Loom::QueueOnMainThread(Action taction, std::any tparam, float time) {
  if (time == 0) {
    QueueOnMainThread(std::move(taction), std::move(tparam));
    return;
  }
  std::lock_guard lock(delayedLock_);
  // The due time is absolute: at game time 12.5, a delay of 2 makes the item run in the first
  // update at 14.5 or later.
  _delayed.push_back({gameTime_.load() + time, std::move(taction), std::move(tparam)});
}

void Loom::RunAsync(std::function<void()> a) {
  Initialize();
  while (numThreads.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ++numThreads;
  std::thread([a = std::move(a)] { RunAction(a); }).detach();
}

void Loom::RunAction(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    engine::LogError(std::string("Loom: background job failed: ") + e.what());
  }
  // Reached after a caught exception too, so a failed job gives its slot back.
  --numThreads;
}

void Loom::ClearQueues() {
  {
    std::lock_guard lock(actionsLock_);
    _actions.clear();
  }
  std::lock_guard lock(delayedLock_);
  _delayed.clear();
}

void Loom::Update() {
  const double now = gameObject().world().time().time();
  gameTime_.store(now);
  {
    std::lock_guard lock(actionsLock_);
    // The swap holds the lock only briefly, so producers do not wait for the actions to run.
    _currentActions.swap(_actions);
    _actions.clear();
  }
  // Outside the lock: an action may queue more, which waits for the next frame.
  for (NoDelayedQueueItem& item : _currentActions) item.action(item.param);
  _currentActions.clear();

  {
    std::lock_guard lock(delayedLock_);
    _currentDelayed.clear();
    std::erase_if(_delayed, [&](DelayedQueueItem& item) {
      if (item.time > now) return false;
      _currentDelayed.push_back(std::move(item));
      return true;
    });
  }
  for (DelayedQueueItem& item : _currentDelayed) item.action(item.param);
  _currentDelayed.clear();
}

void Loom::OnDisable() {
  // Another Loom being disabled leaves the registered one in place.
  if (_current.get() == this) _current = nullptr;
}

}  // namespace Orvek
