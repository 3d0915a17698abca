/*
 * Runs a burst by switching objects on and off: Awake hooks the tweens' ends, Play activates both
 * parts, and each end handler hides its part for the next showing.
 */
#include "ui/click_effects.hpp"

#include "engine/core/game_object.hpp"

void ClickEffects::Describe(engine::TypeBuilder<ClickEffects>& t) {
  t.Field("anim", &ClickEffects::anim).Field("anim1", &ClickEffects::anim1);
}
ENGINE_REGISTER_COMPONENT(ClickEffects);

void ClickEffects::Awake() {
  if (anim && anim->sizeEndAction.empty()) anim->sizeEndAction = CallBack::Method(this, &ClickEffects::AnimEnd);
  if (anim1 && anim1->sizeEndAction.empty()) anim1->sizeEndAction = CallBack::Method(this, &ClickEffects::PlayEnd);
}

void ClickEffects::Play() {
  if (anim) anim->gameObject().SetActive(true);
  gameObject().SetActive(true);
  isPlaying = false;
}

void ClickEffects::AnimEnd() {
  if (!anim) return;
  anim->gameObject().SetActive(false);
  // The size channel writes nothing until its first step, so an old size would show briefly.
  anim->rect().sizeDelta = {0, 0};
}

void ClickEffects::PlayEnd() {
  isPlaying = true;
  gameObject().SetActive(false);
  if (anim1) anim1->rect().sizeDelta = {0, 0};
}
