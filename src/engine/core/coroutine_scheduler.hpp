#pragma once
// Runs the coroutines of all components: time and frame waits after the Update pass, and
// end-of-frame waits after drawing. Stopping is safe at any moment, even from inside the
// routine being stopped: it is marked and its frame is destroyed once control returns.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Component;
using CoroutineId = std::uint64_t;

class CoroutineScheduler {
 public:
  explicit CoroutineScheduler(const Time& time) : time_(time) {}
  ~CoroutineScheduler();

  // Runs the routine up to its first wait; returns 0 when it finished at once.
  CoroutineId Start(const Component* owner, Routine routine);
  void Stop(CoroutineId id);
  void StopAllOf(const Component* owner);
  void StopAll();
  bool IsRunning(CoroutineId id) const;
  std::size_t count() const;

  void RunFramePhase();       // next-frame, time and condition waits
  void RunEndOfFramePhase();  // end-of-frame waits

 private:
  struct Entry {
    CoroutineId id;
    const Component* owner;
    Routine routine;
    bool stopped = false;
  };
  bool Ready(const WaitRequest& r, bool endOfFrame) const;
  void Step(Entry& entry);
  void Stamp(WaitRequest& r) const;
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  CoroutineId nextId_ = 1;
  int running_ = 0;  // depth of nested steps; compaction waits until it is 0
};

}  // namespace engine
