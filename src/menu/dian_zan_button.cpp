/*
 * Forwards a tap to the game controller, and does nothing when none exists.
 */
#include "menu/dian_zan_button.hpp"

#include "core/game_controller.hpp"
#include "engine/core/type_registry.hpp"

ENGINE_REGISTER_COMPONENT(DianZanButton);

void DianZanButton::OnPointerClick(engine::PointerEventData&) {
  if (!GameController::IsNull()) GameController::Instance()->DianZan();
}
