#pragma once
// Multicast callbacks. A callback holds handlers in the order they were added; assigning one
// callback to another replaces its handlers, += adds, -= removes equal handlers. Two handlers are
// equal when they call the same method on the same object (or are the same lambda handler).
// Invoking walks a snapshot, so a handler may replace or clear the callback that is running; a
// handler bound to an object that has since been destroyed is skipped.
//
//   engine::Callback<void()> onEnd = engine::Callback<void()>::Method(this, &Level_1::Win);
//   onEnd += engine::Callback<void()>::Bind(this, [this] { ... });
//   onEnd();

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // A method of `target`; skipped once `target` is destroyed when it is an engine object.
  template <class T, class M>
  static Callback Method(T* target, M T::*method) {
    Handler h;
    h.target = target;
    std::memcpy(h.method.data(), &method, std::min(sizeof method, h.method.size()));
    if constexpr (std::is_base_of_v<Object, T>) {
      h.life = static_cast<const Object*>(target)->lifeToken();
      h.bound = true;
    }
    h.fn = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
    return Callback(std::move(h));
  }

  // A function whose lifetime is tied to `owner`: skipped once `owner` is destroyed.
  template <class F>
  static Callback Bind(const Object* owner, F&& fn) {
    Handler h;
    h.target = owner;
    h.lambdaId = NextLambdaId();
    if (owner) {
      h.life = owner->lifeToken();
      h.bound = true;
    }
    h.fn = std::function<R(Args...)>(std::forward<F>(fn));
    return Callback(std::move(h));
  }

  // A free function or lambda, not tied to any object.
  template <class F>
    requires std::is_invocable_r_v<R, F, Args...>
  static Callback Function(F&& fn) {
    return Bind(nullptr, std::forward<F>(fn));
  }

  Callback& operator+=(const Callback& other) {
    handlers_.insert(handlers_.end(), other.handlers_.begin(), other.handlers_.end());
    return *this;
  }
  // Removes the last handler equal to each of `other`'s, like a delegate's removal.
  Callback& operator-=(const Callback& other) {
    for (const Handler& h : other.handlers_)
      for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        if (it->SameAs(h)) {
          handlers_.erase(std::next(it).base());
          break;
        }
    return *this;
  }

  bool empty() const { return handlers_.empty(); }
  explicit operator bool() const { return !handlers_.empty(); }
  void Clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }
  // True when invoking would run something: some handler's object is still alive.
  bool hasLiveHandlers() const {
    for (const Handler& h : handlers_)
      if (h.alive()) return true;
    return false;
  }

  // Runs every live handler in order; answers the last one's result (R{} when none ran).
  R operator()(Args... args) const {
    const auto snapshot = handlers_;
    if constexpr (std::is_void_v<R>) {
      for (const Handler& h : snapshot)
        if (h.alive()) h.fn(args...);
    } else {
      R result{};
      for (const Handler& h : snapshot)
        if (h.alive()) result = h.fn(args...);
      return result;
    }
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a.handlers_.size() != b.handlers_.size()) return false;
    for (std::size_t i = 0; i < a.handlers_.size(); ++i)
      if (!a.handlers_[i].SameAs(b.handlers_[i])) return false;
    return true;
  }

 private:
  struct Handler {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t lambdaId = 0;
    std::weak_ptr<const void> life;
    bool bound = false;
    std::function<R(Args...)> fn;

    bool alive() const { return !bound || !life.expired(); }
    bool SameAs(const Handler& o) const {
      return target == o.target && lambdaId == o.lambdaId && method == o.method;
    }
  };
  explicit Callback(Handler h) { handlers_.push_back(std::move(h)); }
  static std::uint64_t NextLambdaId() {
    static std::uint64_t next = 0;
    return ++next;
  }

  std::vector<Handler> handlers_;
};

}  // namespace engine
