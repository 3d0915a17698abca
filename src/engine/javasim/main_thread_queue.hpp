#pragma once
// Work that must happen on the main thread (scene objects) but may be asked for on any thread:
// run at once on the main thread, else queued until the next frame.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::javasim {

class MainThreadQueue {
 public:
  // The thread that constructs the queue is the main thread.
  MainThreadQueue() : main_(std::this_thread::get_id()) {}

  bool OnMainThread() const { return std::this_thread::get_id() == main_; }
  void Run(std::function<void()> work) {
    if (OnMainThread()) {
      work();
      return;
    }
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
  }
  // Main thread, once a frame.
  void Drain() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard lock(mutex_);
      due.swap(queued_);
    }
    for (auto& work : due) work();
  }

 private:
  std::thread::id main_;
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace engine::javasim
