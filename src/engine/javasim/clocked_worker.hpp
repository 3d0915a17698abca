#pragma once
// A worker thread that runs jobs at moments of the engine's clock rather than the wall clock.
// The main thread publishes the clock once a frame; Publish returns only once every job due by
// then has run, so what the worker reports lands in the same frame on every run, however the
// threads are scheduled. The jobs still run on the worker thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::javasim {

class ClockedWorker {
 public:
  ClockedWorker();
  ~ClockedWorker();  // Stop()
  ClockedWorker(const ClockedWorker&) = delete;
  ClockedWorker& operator=(const ClockedWorker&) = delete;

  // Runs `job` on the worker once the clock reaches now + `delaySeconds`. Jobs due at the same
  // moment run in the order they were posted. Any thread; dropped once stopped.
  void Post(double delaySeconds, std::function<void()> job);
  // Main thread: the clock now reads `seconds`; waits for the jobs that became due.
  void Publish(double seconds);
  double now() const;
  // Ends the thread; jobs not run yet are dropped.
  void Stop();
  bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Loop();
  bool HasDueJob() const { return !jobs_.empty() && jobs_.begin()->first.first <= now_; }

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the worker: a job, a clock change or the stop
  std::condition_variable caughtUp_;  // the publisher: nothing due is left
  std::map<std::pair<double, std::uint64_t>, std::function<void()>> jobs_;
  std::uint64_t nextSequence_ = 0;
  double now_ = 0;
  bool running_ = false;  // a job is running outside the lock
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::javasim
