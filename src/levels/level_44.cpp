/*
 * Drives a chain of items in which xyyAnim being active is the danger state. The stick used on
 * sw44_xx gives the nest, the nest plays mfbAnim, whose end gives the honey, and the honey plays
 * xyyAnim. Taking d_pm and using it plays cookAnim, whose end passes the level.
 */
#include "levels/level_44.hpp"

void Level_44::Describe(engine::TypeBuilder<Level_44>& t) {
  t.Field("d_mb", &Level_44::d_mb)
      .Field("d_pm", &Level_44::d_pm)
      .Field("sw_mfb", &Level_44::sw_mfb)
      .Field("mfbAnim", &Level_44::mfbAnim)
      .Field("xyyAnim", &Level_44::xyyAnim)
      .Field("xpAnim", &Level_44::xpAnim)
      .Field("scjAnim", &Level_44::scjAnim)
      .Field("cookAnim", &Level_44::cookAnim);
}
ENGINE_REGISTER_COMPONENT(Level_44);

void Level_44::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  FailAtEnd(xpAnim);
  OnEnd(mfbAnim, [this] { AddItem(kHoneyGoods); });
  TakeOnClick({d_mb});
  OnClick(sw_mfb, [this] {
    Hide(mfbAnim);
    Show(scjAnim);
    Take(d_mb);
  });
  OnClick(d_pm, [this] {
    // The tap reads the animation's active state directly; no separate flag has to be kept in step
    // with it.
    if (IsActive(xyyAnim)) Play(xpAnim);
    else Take(d_pm);
  });
}

void Level_44::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  // Tested before the general stick case, so on this zone the stick gives the nest even while
  // xyyAnim is active.
  if (ItemIs(goodsName, d_mb) && ZoneIs(zoneGo, "sw44_xx")) {
    AddItem(kNestGoods);
    if (zoneGo) zoneGo->SetActive(false);
  } else if (ItemIs(goodsName, d_mb)) {
    if (IsActive(xyyAnim)) {
      Play(xpAnim);
    } else {
      AddItem(kSprayGoods);
      if (zoneGo) zoneGo->SetActive(false);
    }
  } else if (goodsName == kNestGoods) {
    Play(mfbAnim);
  } else if (goodsName == kHoneyGoods) {
    Play(xyyAnim);
  } else if (goodsName == kSprayGoods) {
    Play(scjAnim);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  }
}
