/*
 * Turns each item used into one animation or scene change, whatever zone it is dropped on. The
 * sack gives the greens on its first tap and is itself taken on the next; used, it plays sctAnim,
 * whose end gives the noodles for cookAnim. The ends of xianAnim and qzAnim fail the level.
 */
#include "levels/level_45.hpp"

void Level_45::Describe(engine::TypeBuilder<Level_45>& t) {
  t.Field("d_xian", &Level_45::d_xian)
      .Field("d_qz", &Level_45::d_qz)
      .Field("d_sct", &Level_45::d_sct)
      .Field("sw_sc", &Level_45::sw_sc)
      .Field("cookAnim", &Level_45::cookAnim)
      .Field("loseAnim", &Level_45::loseAnim)
      .Field("xianAnim", &Level_45::xianAnim)
      .Field("qzAnim", &Level_45::qzAnim)
      .Field("sctAnim", &Level_45::sctAnim)
      .Field("isOn", &Level_45::isOn);
}
ENGINE_REGISTER_COMPONENT(Level_45);

void Level_45::Init() {
  LevelFrame::Init();
  // The greens in the pot when the noodles are done is the collected bowl.
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_sc); });
  FailAtEnd(loseAnim);
  FailAtEnd(xianAnim);
  FailAtEnd(qzAnim);
  OnEnd(sctAnim, [this] { AddItem(kNoodlesGoods); });
  TakeOnClick({d_qz, d_xian});
  // With isOn false, tap one sets it and adds only the greens; tap two finds it true and takes the
  // sack.
  OnClick(d_sct, [this] {
    if (isOn) {
      Take(d_sct);
    } else {
      isOn = true;
      AddItem(kGreensGoods);
    }
  });
}

void Level_45::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, d_xian)) Play(xianAnim);
  else if (ItemIs(goodsName, d_qz)) Play(qzAnim);
  else if (ItemIs(goodsName, d_sct)) Play(sctAnim);
  else if (goodsName == kGreensGoods) Show(sw_sc);
  else if (goodsName == kNoodlesGoods) Play(cookAnim);
}
