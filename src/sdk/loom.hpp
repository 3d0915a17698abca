#pragma once
// Carries work from other threads onto the main thread: any thread queues an action, and the Loom
// component on a hidden "Loom" object runs the queued actions once per frame, in queue order.
//
//   Loom::QueueOnMainThread([](const std::any& id) { ...touch game state... }, adsID);
//
// The queues belong to the process, not to one Loom object, so a producer never touches a scene
// object that the main thread may be tearing down.

#include <any>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

namespace Orvek {

class Loom : public engine::Behaviour {
 public:
  using Action = std::function<void(const std::any&)>;

  static constexpr int maxThreads = 8;
  static inline std::atomic<int> numThreads{0};

  static void Describe(engine::TypeBuilder<Loom>& t);

  // Once per world, main thread: creates the hidden "Loom" object that survives scene changes.
  static void Initialize();
  static Loom* Current();

  // Any thread. The action runs on the main thread during the next frame's updates.
  static void QueueOnMainThread(Action taction);
  static void QueueOnMainThread(Action taction, std::any tparam);
  // `time` seconds of game time later (counted from the last frame Loom saw); 0 means next frame.
  static void QueueOnMainThread(Action taction, std::any tparam, float time);

  // Runs `a` on a background thread, waiting while maxThreads jobs are running.
  static void RunAsync(std::function<void()> a);

  // Drops everything queued, for a fresh start in tests.
  static void ClearQueues();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct NoDelayedQueueItem {
    Action action;
    std::any param;
  };
  struct DelayedQueueItem {
    double time;
    Action action;
    std::any param;
  };
  static void RunAction(const std::function<void()>& action);

  static inline engine::Ref<Loom> _current;
  static inline bool initialized = false;
  // Game time at the last update, for producers that may not read the world's clock.
  static inline std::atomic<double> gameTime_{0};

  static inline std::mutex actionsLock_;
  static inline std::vector<NoDelayedQueueItem> _actions;
  static inline std::mutex delayedLock_;
  static inline std::vector<DelayedQueueItem> _delayed;

  std::vector<NoDelayedQueueItem> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace Orvek
