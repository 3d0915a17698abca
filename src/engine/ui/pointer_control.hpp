#pragma once
// What the pointer-driven controls (button, toggle, slider, scroll view) share: their multicast
// change callback and the test for whether they take the pointer at all.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

template <class... Args>
class ControlEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::size_t;

  ListenerId AddListener(Listener listener) { return Add(std::move(listener), {}, false); }
  // Skipped once `owner` has been destroyed, so a listener never reaches into a dead object.
  ListenerId AddListener(const Object& owner, Listener listener) {
    return Add(std::move(listener), owner.lifeToken(), true);
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  std::size_t listenerCount() const { return entries_.size(); }

  // Walks a copy, so a listener may add or remove listeners (itself included) while it runs.
  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (!e.owned || !e.owner.expired()) e.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    std::weak_ptr<const void> owner;
    bool owned;
  };
  ListenerId Add(Listener listener, std::weak_ptr<const void> owner, bool owned) {
    if (!listener) return 0;
    entries_.push_back({nextId_, std::move(listener), std::move(owner), owned});
    return nextId_++;
  }
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

// A control takes the pointer while it is active, enabled, `interactable` itself and not inside
// a group that has turned interaction off.
inline bool ControlInteractable(const Behaviour& control, bool interactable) {
  return interactable && control.isActiveAndEnabled() && CanvasGroup::InteractableAt(control.gameObject());
}

}  // namespace engine
