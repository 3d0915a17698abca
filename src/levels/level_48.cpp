/*
 * Runs a level where zxAnim being active guards the noodles. A tap on pmAnim plays it when the
 * guard is gone, and its end adds the noodles that cookAnim then cooks. The honey has two uses,
 * chosen by zone.
 */
#include "levels/level_48.hpp"


void Level_48::Describe(engine::TypeBuilder<Level_48>& t) {
  t.Field("d_lq", &Level_48::d_lq)
      .Field("d_fm", &Level_48::d_fm)
      .Field("sw_fm", &Level_48::sw_fm)
      .Field("cookAnim", &Level_48::cookAnim)
      .Field("loseAnim", &Level_48::loseAnim)
      .Field("fmAnim", &Level_48::fmAnim)
      .Field("pmAnim", &Level_48::pmAnim)
      .Field("zxAnim", &Level_48::zxAnim)
      .Field("zxlqAnim", &Level_48::zxlqAnim);
}
ENGINE_REGISTER_COMPONENT(Level_48);

void Level_48::Init() {
  LevelFrame::Init();
  // Honey in the pot when the noodles are done is the collected bowl.
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_fm); });
  FailAtEnd(loseAnim);
  FailAtEnd(zxlqAnim);
  FailAtEnd(zxAnim);
  OnEnd(pmAnim, [this] { AddItem(kNoodlesGoods); });
  TakeOnClick({d_lq, d_fm});
  // The same object is both the tap target and the pickup animation. While zxAnim is active the
  // tap plays that instead, and its end fails the level.
  OnClick(pmAnim, [this] {
    if (IsActive(zxAnim)) Play(zxAnim);
    else Play(pmAnim);
  });
}

void Level_48::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_fm) && ZoneIs(zoneGo, kWaterZone)) {
    Show(sw_fm);
  } else if (ItemIs(goodsName, d_fm)) {
    Play(fmAnim);
    // Only the trail returns the honey, so it can still go into the pot afterwards; stirring it in
    // uses it up.
    PutBack(goodsName);
  } else if (ItemIs(goodsName, d_lq)) {
    Play(zxlqAnim);
  } else if (goodsName == kNoodlesGoods) {
    Play(cookAnim);
  }
}
