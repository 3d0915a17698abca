/*
 * Runs posted jobs on one thread, in order of due time on a clock that Publish moves forward.
 * Post, Publish and Loop share the job map and flags under one mutex, which is released while a
 * job runs so that the job can post more.
 */
#include "engine/javasim/clocked_worker.hpp"

#include <chrono>

#include "engine/platform/log.hpp"

namespace engine::javasim {
namespace {
// A job that never returns (a listener waiting for the main thread) must not freeze the game.
constexpr auto kCatchUpLimit = std::chrono::seconds(2);
}  // namespace

ClockedWorker::ClockedWorker() : thread_([this] { Loop(); }) {}

ClockedWorker::~ClockedWorker() { Stop(); }

void ClockedWorker::Post(double delaySeconds, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // The sequence number breaks ties: two undelayed jobs posted at time 10 get (10, 0) and (10,
    // 1).
    jobs_.emplace(std::make_pair(now_ + (delaySeconds > 0 ? delaySeconds : 0), nextSequence_++), std::move(job));
  }
  wake_.notify_one();
}

void ClockedWorker::Publish(double seconds) {
  std::unique_lock lock(mutex_);
  if (seconds > now_) now_ = seconds;
  // A job waiting here would wait for itself to finish.
  if (IsWorkerThread()) return;
  wake_.notify_one();
  // A running job has already left the map, so running_ must be tested too.
  if (!caughtUp_.wait_for(lock, kCatchUpLimit, [this] { return stopping_ || (!running_ && !HasDueJob()); }))
    LogWarning("desktop SDK: a worker job is taking too long; carrying on without it");
}

double ClockedWorker::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void ClockedWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && !thread_.joinable()) return;
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  caughtUp_.notify_all();
  // A thread cannot join itself; a later Stop from another thread still can.
  if (thread_.joinable() && !IsWorkerThread()) thread_.join();
}

void ClockedWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || HasDueJob(); });
    if (stopping_) return;
    auto first = jobs_.begin();
    std::function<void()> job = std::move(first->second);
    jobs_.erase(first);
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    if (!HasDueJob()) caughtUp_.notify_all();
  }
}

}  // namespace engine::javasim
