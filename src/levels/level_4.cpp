#include "levels/level_4.hpp"

#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"

void Level_4::Describe(engine::TypeBuilder<Level_4>& t) {
  t.Field("bkDJ_bx", &Level_4::bkDJ_bx)
      .Field("bkDJ_kj", &Level_4::bkDJ_kj)
      .Field("hcDJ", &Level_4::hcDJ)
      .Field("pmDJ", &Level_4::pmDJ)
      .Field("kaojiaZone", &Level_4::kaojiaZone)
      .Field("chuangtaiZone", &Level_4::chuangtaiZone)
      .Field("kj_hy", &Level_4::kj_hy)
      .Field("cooking", &Level_4::cooking)
      .Field("bk_kjAnim", &Level_4::bk_kjAnim)
      .Field("bk_ctAnim", &Level_4::bk_ctAnim);
}
ENGINE_REGISTER_COMPONENT(Level_4);

void Level_4::Init() {
  LevelFrame::Init();
  if (bk_kjAnim) bk_kjAnim->onEndEvent = CallBack::Method(this, &Level_4::OnBkKjEnd);
  if (cooking) cooking->onEndEvent = CallBack::Method(this, &Level_4::OnCookingEnd);
  for (const auto& go : {hcDJ, bkDJ_bx, bkDJ_kj, pmDJ})
    if (go) UGUIEventListener::Get(go.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_4::OnTakeGoods);
}

void Level_4::IsReach() {
  if (kj_hy && kj_hy->activeSelf() && bkDJ_kj && bkDJ_kj->activeSelf() && bk_kjAnim) bk_kjAnim->Play();
}

void Level_4::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (bkDJ_bx && goodsName == bkDJ_bx->name()) {
    if (!zoneGo) return;
    if (chuangtaiZone && zoneGo->name() == chuangtaiZone->name()) {
      if (bk_ctAnim) {
        bk_ctAnim->gameObject().rect().SetLocalPosition(zoneGo->rect().localPosition());
        bk_ctAnim->Play();
      }
    } else if (kaojiaZone && zoneGo->name() == kaojiaZone->name()) {
      if (bkDJ_kj) bkDJ_kj->SetActive(true);
      IsReach();
    }
  } else if (hcDJ && goodsName == hcDJ->name()) {
    if (kj_hy) kj_hy->SetActive(true);
    IsReach();
  } else if (pmDJ && goodsName == pmDJ->name()) {
    if (cooking) cooking->Play();
  }
}

void Level_4::OnBkKjEnd() { OverFrame(false, 0.8f, false); }
void Level_4::OnCookingEnd() { OverFrame(true, 0.8f, false); }

void Level_4::OnTakeGoods(engine::GameObject* go) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}
