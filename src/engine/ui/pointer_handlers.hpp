#pragma once
// The pointer notifications a component can take, and how they reach it. A component opts in
// by deriving from the handler interfaces it wants; the event system delivers each notification
// to the first object up the hierarchy, from the object hit, that has a component taking it,
// and there to every such component that is active and enabled.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent at the press to the drag target, before any drag: the place to clear useDragThreshold.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Having this one is what makes an object a drag target.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// A component takes notifications while it is active and enabled (a plain component: while
// its object is active).
inline bool ReceivesPointerEvents(const Component& c) {
  if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
  return c.gameObject().activeInHierarchy();
}

// The components of `object` that take notifications of this kind now.
template <class Handler>
std::vector<Handler*> PointerHandlersOn(const GameObject& object) {
  std::vector<Handler*> out;
  for (const auto& c : object.components())
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && ReceivesPointerEvents(*c)) out.push_back(h);
  return out;
}

// The first object from `from` upwards (itself included) with a component taking `Handler`.
template <class Handler>
GameObject* FindPointerHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    if (!PointerHandlersOn<Handler>(*o).empty()) return o;
  return nullptr;
}

// Calls `method` on the components of `target` (only) that take it; false when none did.
// A handler disabled by an earlier one in the same delivery is skipped.
template <class Handler>
bool SendPointerEvent(GameObject* target, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
  if (!target) return false;
  const std::vector<Handler*> handlers = PointerHandlersOn<Handler>(*target);
  for (Handler* h : handlers)
    if (ReceivesPointerEvents(*dynamic_cast<Component*>(h))) (h->*method)(data);
  return !handlers.empty();
}

// Delivers to the first object up from `from` that takes it; returns that object.
template <class Handler>
GameObject* SendPointerEventUpwards(GameObject* from, void (Handler::*method)(PointerEventData&),
                                    PointerEventData& data) {
  GameObject* target = FindPointerHandler<Handler>(from);
  SendPointerEvent(target, method, data);
  return target;
}

}  // namespace engine
