/*
 * Matches the names of the scene objects the dragged picture overlaps against its record's use
 * targets, and keeps the match in isTrigger and triggerGo for the slot to read when the drag ends.
 */
#include "levelplay/menu_goods.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

void MenuGoods::Describe(engine::TypeBuilder<MenuGoods>& t) { t.Field("initScale", &MenuGoods::initScale); }
ENGINE_REGISTER_COMPONENT(MenuGoods);

void MenuGoods::Init(GoodsData* goodsData) {
  data = goodsData;
  gameObject().SetActive(true);
  anim = gameObject().GetComponent<engine::Animator>();
  if (data) triggers.insert(triggers.end(), data->UseTarget.begin(), data->UseTarget.end());
}

void MenuGoods::Clear() {
  data = nullptr;
  triggerGo = nullptr;
  isTrigger = false;
  triggers.clear();
  gameObject().rect().localScale = initScale;
}

bool MenuGoods::Accepts(const engine::GameObject& zone) const {
  return data && data->IsUse && std::find(triggers.begin(), triggers.end(), zone.name()) != triggers.end();
}

void MenuGoods::Arm(engine::GameObject& zone) {
  isTrigger = true;
  triggerGo = &zone;
  if (anim) anim->SetBool("trigger", true);
}

// Scaling from initScale keeps repeated enters from compounding: 1 becomes 1.2, not 1.44.
void MenuGoods::OnTriggerEnter2D(engine::GameObject& other) {
  if (!Accepts(other)) return;
  Arm(other);
  gameObject().rect().localScale = initScale * kArmedScale;
}

// Leaving one of two overlapped zones disarms the picture, and the next stay on the other arms it
// again. IsUse is read anew here too, so an item that becomes usable over a zone needs no new
// enter.
void MenuGoods::OnTriggerStay2D(engine::GameObject& other) {
  if (Accepts(other)) Arm(other);
}

void MenuGoods::OnTriggerExit2D(engine::GameObject* /*other*/) {
  isTrigger = false;
  triggerGo = nullptr;
  if (anim) anim->SetBool("trigger", false);
  gameObject().rect().localScale = initScale;
}
