/*
 * Guards a component's lifecycle hooks so that none is delivered twice in a row. Awake runs once,
 * and OnEnable and OnDisable take turns because one flag records which was delivered last.
 * Coroutine calls go to the scheduler of the object's world.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {

RectTransform& Component::rect() const { return gameObject_->rect(); }

void Component::RunAwake() {
  if (awoken_) return;
  // Set before the call, so a nested RunAwake from inside Awake returns at once.
  awoken_ = true;
  Awake();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes and no hook runs here.
  if (!awoken() || !gameObject().activeInHierarchy()) return;
  if (enabled) RunEnable(); else RunDisable();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::RunEnable() {
  if (!enabled_ || enableDelivered_) return;
  enableDelivered_ = true;
  OnEnable();
}

void Behaviour::RunDisable() {
  if (!enableDelivered_) return;
  enableDelivered_ = false;
  OnDisable();
}

CoroutineId Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    LogWarning("coroutine not started: object '" + gameObject().path() + "' is inactive");
    return 0;
  }
  return gameObject().world().coroutines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineId id) { gameObject().world().coroutines().Stop(id); }

void Behaviour::StopAllCoroutines() { gameObject().world().coroutines().StopAllOf(this); }

}  // namespace engine
