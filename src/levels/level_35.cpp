/*
 * Binds animation ends and taps in Init, then lets UseGoods choose a picture or an animation from
 * the item dropped. Milk takes two steps: the end of nnAnim adds kMilkGoods, and that item shows
 * sw_nai in kWaterZone but plays the failing sdAnim elsewhere.
 */
#include "levels/level_35.hpp"

void Level_35::Describe(engine::TypeBuilder<Level_35>& t) {
  t.Field("d_bbt", &Level_35::d_bbt)
      .Field("d_np", &Level_35::d_np)
      .Field("d_pm", &Level_35::d_pm)
      .Field("sw_lb", &Level_35::sw_lb)
      .Field("sw_lb1", &Level_35::sw_lb1)
      .Field("sw_nai", &Level_35::sw_nai)
      .Field("cookAnim", &Level_35::cookAnim)
      .Field("maAnim", &Level_35::maAnim)
      .Field("sdAnim", &Level_35::sdAnim)
      .Field("nnAnim", &Level_35::nnAnim);
}
ENGINE_REGISTER_COMPONENT(Level_35);

void Level_35::Init() {
  LevelFrame::Init();
  // A lambda rather than a plain bool, since UseGoods can show sw_nai long after Init has run.
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_nai); });
  FailAtEnd(maAnim);
  FailAtEnd(sdAnim);
  OnEnd(nnAnim, [this] { AddItem(kMilkGoods); });
  TakeOnClick({d_bbt, d_np, d_pm});
  OnClick(sw_lb, [this] { Play(sdAnim); });
}

void Level_35::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_bbt)) {
    Hide(sw_lb);
    Show(sw_lb1);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (ItemIs(goodsName, d_np)) {
    Play(nnAnim);
  } else if (goodsName == kMilkGoods && ZoneIs(zoneGo, kWaterZone)) {
    Show(sw_nai);
  } else if (goodsName == kMilkGoods) {
    Play(sdAnim);
  }
}
