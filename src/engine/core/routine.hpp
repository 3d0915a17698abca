#pragma once
// C++20 coroutines that wait across frames:
//   engine::Routine Blink() { co_await engine::WaitForSeconds{0.5}; ... }
// A routine is started on a Behaviour (Behaviour::StartCoroutine) and dies with its object.

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct WaitForNextFrame {};
struct WaitForSeconds {  // game time: follows the time scale
  double seconds;
};
struct WaitForSecondsRealtime {  // real time: ignores the time scale
  double seconds;
};
struct WaitForEndOfFrame {};  // after the frame has been drawn
struct WaitUntil {
  std::function<bool()> condition;
};

// What a suspended routine waits for; the scheduler fills in the clock values.
struct WaitRequest {
  enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  double until = 0;
  long frame = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    bool fresh = false;  // a new request the scheduler has not stamped yet

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForNextFrame) { return Ask({}); }
    std::suspend_always await_transform(WaitForSeconds w) {
      return Ask({WaitRequest::Kind::GameTime, w.seconds, 0, 0, {}});
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      return Ask({WaitRequest::Kind::RealTime, w.seconds, 0, 0, {}});
    }
    std::suspend_always await_transform(WaitForEndOfFrame) {
      return Ask({WaitRequest::Kind::EndOfFrame, 0, 0, 0, {}});
    }
    std::suspend_always await_transform(WaitUntil w) {
      return Ask({WaitRequest::Kind::Condition, 0, 0, 0, std::move(w.condition)});
    }

   private:
    std::suspend_always Ask(WaitRequest r) {
      request = std::move(r);
      fresh = true;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  void Resume() { handle_.resume(); }
  promise_type& promise() const { return handle_.promise(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
