/*
 * Tracks the bird, the curtain and the hung disc through which animation objects are active, and
 * lets those states decide what a ladder climb yields. Opening the curtain plays gsAnim, which
 * leads on to gshdjAnim if the disc is up.
 */
#include "levels/level_33.hpp"

void Level_33::Describe(engine::TypeBuilder<Level_33>& t) {
  t.Field("d_cd", &Level_33::d_cd)
      .Field("d_tz", &Level_33::d_tz)
      .Field("d_acd", &Level_33::d_acd)
      .Field("d_pm", &Level_33::d_pm)
      .Field("sw_acd", &Level_33::sw_acd)
      .Field("sw_cl", &Level_33::sw_cl)
      .Field("cookAnim", &Level_33::cookAnim)
      .Field("loseAnim", &Level_33::loseAnim)
      .Field("niaoAnim", &Level_33::niaoAnim)
      .Field("acdAnim", &Level_33::acdAnim)
      .Field("gsAnim", &Level_33::gsAnim)
      .Field("gshdjAnim", &Level_33::gshdjAnim)
      .Field("hdjAnim", &Level_33::hdjAnim)
      .Field("tzAnim", &Level_33::tzAnim);
}
ENGINE_REGISTER_COMPONENT(Level_33);

void Level_33::Init() {
  LevelFrame::Init();
  // The pass counts as collected only with the eggs, sw_acd, showing.
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_acd); });
  FailAtEnd(loseAnim);
  FailAtEnd(niaoAnim);
  OnEnd(acdAnim, [this] { Play(niaoAnim); });
  OnEnd(gsAnim, [this] {
    if (IsActive(hdjAnim)) Play(gshdjAnim);
  });
  OnEnd(gshdjAnim, [this] {
    if (IsActive(niaoAnim)) Play(hdjAnim);
  });
  // The noodles and eggs get no click handler here; they are taken at the end of a ladder climb.
  TakeOnClick({d_cd, d_tz});
  if (sw_cl) sw_cl->onValueChange = CallBack1<bool>::Bind(this, [this](bool) {
    if (sw_cl->isTrue) {
      Play(gsAnim);
    } else {
      Hide(gsAnim);
      Hide(gshdjAnim);
    }
  });
}

void Level_33::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_cd)) {
    Show(hdjAnim);
    // Covers the disc being hung after the curtain was opened; in the opposite order, the end of
    // gsAnim starts the flash.
    if (IsActive(gsAnim)) Play(gshdjAnim);
  } else if (ItemIs(goodsName, d_acd)) {
    Show(sw_acd);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (ItemIs(goodsName, d_tz) && ZoneIs(zoneGo, d_pm)) {
    // What the climb ends in is decided now, as the ladder goes up, not when it is up.
    if (IsActive(niaoAnim)) {
      OnEnd(tzAnim, [this] { Play(niaoAnim); });
    } else {
      // Copied because the handler runs after this call has returned, when the goodsName reference
      // may no longer be valid.
      const std::string ladder = goodsName;
      OnEnd(tzAnim, [this, ladder] {
        Take(d_pm);
        PutBack(ladder);
        Show(d_acd);
      });
    }
    Play(tzAnim);
  } else if (ItemIs(goodsName, d_tz)) {
    // Reached only for zones other than d_pm. An open curtain chains tzAnim, acdAnim and niaoAnim
    // into a fail; a shut one gives the eggs.
    if (sw_cl && sw_cl->isTrue) OnEnd(tzAnim, [this] { Play(acdAnim); });
    else OnEnd(tzAnim, [this] { Take(d_acd); });
    Play(tzAnim);
  }
}
