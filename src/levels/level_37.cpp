/*
 * Decides by item, zone and what is currently shown which animation a drop plays. The active state
 * of gzAnim is the shared switch: while it is on, d_zd in kMushroomZone plays the failing gzAnim,
 * and using d_fl turns it off so that the same drop plays bsAnim.
 */
#include "levels/level_37.hpp"

void Level_37::Describe(engine::TypeBuilder<Level_37>& t) {
  t.Field("d_zd", &Level_37::d_zd)
      .Field("d_fl", &Level_37::d_fl)
      .Field("d_pm", &Level_37::d_pm)
      .Field("d_xg", &Level_37::d_xg)
      .Field("sw_xg", &Level_37::sw_xg)
      .Field("cookAnim", &Level_37::cookAnim)
      .Field("maAnim", &Level_37::maAnim)
      .Field("gzAnim", &Level_37::gzAnim)
      .Field("bsAnim", &Level_37::bsAnim)
      .Field("zdAnim", &Level_37::zdAnim);
}
ENGINE_REGISTER_COMPONENT(Level_37);

void Level_37::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_xg); });
  FailAtEnd(maAnim);
  FailAtEnd(gzAnim);
  FailAtEnd(zdAnim);
  TakeOnClick({d_zd, d_fl, d_pm});
  OnClick(d_xg, [this] {
    if (!IsActive(d_pm)) Take(d_xg);
  });
}

void Level_37::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  // This test must stay ahead of the plain d_zd one below, which would otherwise send the mushroom
  // drop to zdAnim.
  if (ItemIs(goodsName, d_zd) && ZoneIs(zoneGo, kMushroomZone)) {
    if (IsActive(gzAnim)) Play(gzAnim);
    else Play(bsAnim);
  } else if (ItemIs(goodsName, d_zd)) {
    Play(zdAnim);
  } else if (ItemIs(goodsName, d_fl)) {
    if (gzAnim) gzAnim->gameObject().SetActive(false);
    Show(bsAnim);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (ItemIs(goodsName, d_xg)) {
    Show(sw_xg);
  }
}
