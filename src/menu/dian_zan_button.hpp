#pragma once
// The rate-the-game button's action, bound on the template: a tap opens the store's rating page
// through the game controller.

#include "engine/core/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

class DianZanButton : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
