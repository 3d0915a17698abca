/*
 * Holds coroutines in a list and resumes each one when the wait it last asked for is over. Start
 * runs a routine up to its first wait, and the two frame phases then test the waiting entries
 * against the clock. Stopping only marks an entry. Compact erases marked entries, and runs only
 * while running_ is 0, because a routine being stepped may itself call Start or Stop.
 */
#include "engine/core/coroutine_scheduler.hpp"

#include <algorithm>

namespace engine {

CoroutineScheduler::~CoroutineScheduler() = default;

CoroutineId CoroutineScheduler::Start(const Component* owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, std::move(routine)});
  // Each entry has its own allocation, so this reference stays good when the routine starts others
  // and entries_ grows.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Step(e);
  // Both values are read before Compact, which may destroy the entry.
  const CoroutineId id = e.id;
  const bool alive = !e.stopped;
  if (running_ == 0) Compact();
  return alive ? id : 0;
}

void CoroutineScheduler::Stop(CoroutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  if (running_ == 0) Compact();
}

void CoroutineScheduler::StopAllOf(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopped = true;
  if (running_ == 0) Compact();
}

void CoroutineScheduler::StopAll() {
  for (auto& e : entries_) e->stopped = true;
  if (running_ == 0) Compact();
}

bool CoroutineScheduler::IsRunning(CoroutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t CoroutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return !e->stopped; }));
}

void CoroutineScheduler::Stamp(WaitRequest& r) const {
  // Turns a duration into a deadline: 2 seconds asked for at time 10 gives until 12.
  r.frame = time_.frameCount();
  if (r.kind == WaitRequest::Kind::GameTime) r.until = time_.time() + r.seconds;
  if (r.kind == WaitRequest::Kind::RealTime) r.until = time_.realtimeSinceStartup() + r.seconds;
}

bool CoroutineScheduler::Ready(const WaitRequest& r, bool endOfFrame) const {
  using K = WaitRequest::Kind;
  if (endOfFrame) return r.kind == K::EndOfFrame;
  // A wait stamped in frame 7 is not ready before frame 8, even one of 0 seconds.
  if (r.kind == K::EndOfFrame || time_.frameCount() <= r.frame) return false;
  switch (r.kind) {
    case K::NextFrame: return true;
    case K::GameTime: return time_.time() >= r.until;
    case K::RealTime: return time_.realtimeSinceStartup() >= r.until;
    case K::Condition: return !r.condition || r.condition();
    default: return false;
  }
}

void CoroutineScheduler::Step(Entry& entry) {
  ++running_;
  // Cleared before resuming, so that a request left over from an earlier step is not stamped again
  // and its deadline pushed back.
  entry.routine.promise().fresh = false;
  entry.routine.Resume();
  --running_;
  if (entry.routine.done()) {
    entry.stopped = true;
    return;
  }
  auto& promise = entry.routine.promise();
  if (promise.fresh) Stamp(promise.request);
}

void CoroutineScheduler::RunFramePhase() {
  ++running_;
  // Entries started during this pass already ran up to their first wait.
  const std::size_t n = entries_.size();
  // Goes by index because a step may add entries and reallocate the vector; running_ above 0 keeps
  // Compact from shifting positions.
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && Ready(e.routine.promise().request, false)) Step(e);
  }
  --running_;
  if (running_ == 0) Compact();
}

void CoroutineScheduler::RunEndOfFramePhase() {
  ++running_;
  const std::size_t n = entries_.size();
  // Each index is visited once, so a routine that asks for the end of frame again waits for the
  // next pass.
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && Ready(e.routine.promise().request, true)) Step(e);
  }
  --running_;
  if (running_ == 0) Compact();
}

void CoroutineScheduler::Compact() {
  std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace engine
