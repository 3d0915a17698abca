#pragma once
// A multicast callback whose subscriber list may be changed from any thread: each change builds
// a new list and swaps it in with compare-and-swap, retrying when another change won the race;
// invoking reads the list once.

#include <atomic>
#include <memory>

#include "core/call_back.hpp"

class ConcurrentCallBack {
 public:
  void Add(const CallBack& handler) {
    Change([&](CallBack& list) { list += handler; });
  }
  void Remove(const CallBack& handler) {
    Change([&](CallBack& list) { list -= handler; });
  }
  bool empty() const {
    auto list = list_.load();
    return !list || list->empty();
  }
  // Runs the subscribers in the order they were added.
  void Invoke() const {
    if (auto list = list_.load()) (*list)();
  }

 private:
  template <class F>
  void Change(F&& edit) {
    auto current = list_.load();
    for (;;) {
      auto next = std::make_shared<CallBack>(current ? *current : CallBack{});
      edit(*next);
      std::shared_ptr<const CallBack> replacement = next;
      if (list_.compare_exchange_weak(current, replacement)) return;
    }
  }
  std::atomic<std::shared_ptr<const CallBack>> list_;
};
