#include "levels/level_5.hpp"

#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"

void Level_5::Describe(engine::TypeBuilder<Level_5>& t) {
  t.Field("sw_nr", &Level_5::sw_nr)
      .Field("d_pm", &Level_5::d_pm)
      .Field("d_nr", &Level_5::d_nr)
      .Field("slAnim", &Level_5::slAnim)
      .Field("nrAnim", &Level_5::nrAnim)
      .Field("tpAnim", &Level_5::tpAnim)
      .Field("cooking", &Level_5::cooking);
}
ENGINE_REGISTER_COMPONENT(Level_5);

void Level_5::Init() {
  LevelFrame::Init();
  if (nrAnim) nrAnim->onEndEvent = CallBack::Method(this, &Level_5::OnLose);
  if (cooking) cooking->onEndEvent = CallBack::Method(this, &Level_5::OnCooked);
  if (d_pm) UGUIEventListener::Get(d_pm.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_5::OnPm);
  if (d_nr) UGUIEventListener::Get(d_nr.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_5::OnNr);
  if (slAnim)
    UGUIEventListener::Get(&slAnim->gameObject())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_5::OnSl);
}

void Level_5::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (d_pm && goodsName == d_pm->name()) {
    if (cooking) cooking->Play();
  } else if (goodsName == kToyMouseGoods) {
    if (tpAnim) tpAnim->Play();
  } else if (d_nr && goodsName == d_nr->name()) {
    if (sw_nr) sw_nr->SetActive(true);
  }
}

void Level_5::OnLose() { OverFrame(false, 0.8f, false); }

// Beef in the pot when the noodles are done is the collected bowl.
void Level_5::OnCooked() { OverFrame(true, 0.5f, sw_nr && sw_nr->activeSelf()); }

void Level_5::OnPm(engine::GameObject* go) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}

void Level_5::OnNr(engine::GameObject* go) {
  if (nrAnim && nrAnim->gameObject().activeSelf()) {
    nrAnim->Play();
    return;
  }
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}

void Level_5::OnSl(engine::GameObject*) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(kToyMouseGoods);
  if (slAnim) slAnim->Hide();
}
