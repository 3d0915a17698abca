#include "levels/level_3.hpp"

#include "core/game_controller.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"

void Level_3::Describe(engine::TypeBuilder<Level_3>& t) {
  t.Field("d_dg", &Level_3::d_dg)
      .Field("d_st", &Level_3::d_st)
      .Field("d_pm", &Level_3::d_pm)
      .Field("sw_pm", &Level_3::sw_pm)
      .Field("loseAnim", &Level_3::loseAnim)
      .Field("fdAnim", &Level_3::fdAnim)
      .Field("dgAnim", &Level_3::dgAnim)
      .Field("cookingAnim", &Level_3::cookingAnim);
}
ENGINE_REGISTER_COMPONENT(Level_3);

void Level_3::Init() {
  LevelFrame::Init();
  if (cookingAnim) cookingAnim->onEndEvent = CallBack::Method(this, &Level_3::OnCookingEnd);
  if (loseAnim) loseAnim->onEndEvent = CallBack::Method(this, &Level_3::OnLoseEnd);
  if (fdAnim) fdAnim->onEndEvent = CallBack::Method(this, &Level_3::OnFdEnd);
  if (dgAnim) dgAnim->onEndEvent = CallBack::Method(this, &Level_3::OnDgEnd);
  for (const auto& go : {d_dg, d_st, d_pm})
    if (go) UGUIEventListener::Get(go.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_3::OnTakeGoods);
  if (sw_pm)
    UGUIEventListener::Get(sw_pm.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_3::OnShelfNoodles);
}

void Level_3::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  (void)zoneGo;
  // The mended stool is the item the bar makes from the stool and its leg.
  if (d_dg && goodsName == d_dg->name() + "1") {
    if (dgAnim) dgAnim->Play();
  } else if (d_pm && goodsName == d_pm->name()) {
    if (cookingAnim) cookingAnim->Play();
  }
}

void Level_3::OnCookingEnd() { OverFrame(true, 0.8f, false); }
void Level_3::OnLoseEnd() { OverFrame(false, 0.8f, false); }
void Level_3::OnFdEnd() { OverFrame(false, 0.8f, false); }

void Level_3::OnDgEnd() {
  if (GameController* controller = GameController::Instance()) controller->isInput = true;
}

void Level_3::OnTakeGoods(engine::GameObject* go) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}

void Level_3::OnShelfNoodles(engine::GameObject* go) {
  (void)go;
  if (fdAnim) fdAnim->Play();
}
