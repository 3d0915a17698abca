/*
 * Tracks two separate preparations that meet in ClickZw: d_sty leads to isUse, and repeated drops
 * of d_kqs lead to scsAnim. ClickZw then either fails through gpAnim or changes the pot, after
 * which the zone decides whether d_pm plays the failing hjAnim or the passing pmAnim.
 */
#include "levels/level_38.hpp"


void Level_38::Describe(engine::TypeBuilder<Level_38>& t) {
  t.Field("d_sty", &Level_38::d_sty)
      .Field("d_kqs", &Level_38::d_kqs)
      .Field("d_kqs1", &Level_38::d_kqs1)
      .Field("d_pm", &Level_38::d_pm)
      .Field("sw_gs", &Level_38::sw_gs)
      .Field("sw_shui", &Level_38::sw_shui)
      .Field("sw_zw", &Level_38::sw_zw)
      .Field("sw_hxp", &Level_38::sw_hxp)
      .Field("guoCollider", &Level_38::guoCollider)
      .Field("shuiCollider", &Level_38::shuiCollider)
      .Field("sw_cl", &Level_38::sw_cl)
      .Field("gsAnim", &Level_38::gsAnim)
      .Field("hjAnim", &Level_38::hjAnim)
      .Field("hsAnim", &Level_38::hsAnim)
      .Field("scsAnim", &Level_38::scsAnim)
      .Field("gpAnim", &Level_38::gpAnim)
      .Field("pmAnim", &Level_38::pmAnim)
      .Field("isUse", &Level_38::isUse)
      .Field("curNum", &Level_38::curNum);
}
ENGINE_REGISTER_COMPONENT(Level_38);

void Level_38::Init() {
  LevelFrame::Init();
  PassAtEnd(pmAnim);
  FailAtEnd(hjAnim);
  FailAtEnd(gpAnim);
  OnEnd(gsAnim, [this] { isUse = true; });
  // The click handler is bound here, not up front, so a tap on sw_zw can't reach ClickZw before
  // scsAnim has ended.
  OnEnd(scsAnim, [this] { OnClick(sw_zw, &Level_38::ClickZw); });
  OnClick(d_sty, [this] {
    if (!IsActive(d_pm)) Take(d_sty);
  });
  TakeOnClick({d_kqs, d_kqs1, d_pm});
  if (sw_cl) sw_cl->onValueChange = CallBack1<bool>::Bind(this, [this](bool v) {
    if (v) Show(sw_gs);
    else Hide(sw_gs);
  });
}

void Level_38::ClickZw() {
  if (!isUse) {
    Play(gpAnim);
  } else {
    Show(sw_hxp);
    // The zone tests in UseGoods look for this name, so the rename is what opens their dry-pot
    // branches.
    if (guoCollider) guoCollider->gameObject().SetName(kDryPotZone);
    if (shuiCollider) shuiCollider->SetEnabled(true);
  }
}

void Level_38::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_sty)) {
    Play(gsAnim);
  } else if (ItemIs(goodsName, d_pm) && ZoneIs(zoneGo, kDryPotZone)) {
    Play(hjAnim);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(pmAnim);
  } else if (ItemIs(goodsName, d_kqs) && ZoneIs(zoneGo, kDryPotZone)) {
    // Switching the collider off stops this zone from catching the next drop, so d_pm can get past
    // the hjAnim branch.
    if (auto* trigger = zoneGo->GetComponent<engine::BoxCollider2D>()) trigger->SetEnabled(false);
    Show(sw_shui);
    PutBack(goodsName);
  } else if (ItemIs(goodsName, d_kqs)) {
    ++curNum;
    // Counting from 0, the first two drops give 1 and 2 and play hsAnim; the third gives 3 and
    // plays scsAnim.
    if (curNum > 2) Play(scsAnim);
    else Play(hsAnim);
  }
}
