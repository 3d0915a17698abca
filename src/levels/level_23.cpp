/*
 * Decides what a tap on atmBtn does from whether xgs_cy is active. Using cyDJ puts xgs_cy in place
 * of xgsZone, so the tap then plays atm_gangbo, and its end removes xgs_cy. Without it the tap
 * plays atm_jingzi and fails, as does using bqgDJ through atm_bqg.
 */
#include "levels/level_23.hpp"

void Level_23::Describe(engine::TypeBuilder<Level_23>& t) {
  t.Field("pmDJ", &Level_23::pmDJ)
      .Field("bqgDJ", &Level_23::bqgDJ)
      .Field("cyDJ", &Level_23::cyDJ)
      .Field("xgsZone", &Level_23::xgsZone)
      .Field("atmBtn", &Level_23::atmBtn)
      .Field("xgs_cy", &Level_23::xgs_cy)
      .Field("cooking", &Level_23::cooking)
      .Field("atm_gangbo", &Level_23::atm_gangbo)
      .Field("atm_jingzi", &Level_23::atm_jingzi)
      .Field("atm_bqg", &Level_23::atm_bqg);
}
ENGINE_REGISTER_COMPONENT(Level_23);

void Level_23::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(atm_jingzi);
  FailAtEnd(atm_bqg);
  OnEnd(atm_gangbo, [this] { Hide(xgs_cy); });
  TakeOnClick({pmDJ});
  TakeOnClick({bqgDJ});
  TakeOnClick({cyDJ});
  OnClick(atmBtn, &Level_23::ClickAtm);
}

void Level_23::ClickAtm() {
  // The button is hidden before either branch, so one tap gives one shot.
  Hide(atmBtn);
  if (IsActive(xgs_cy)) Show(atm_gangbo);
  else Show(atm_jingzi);
}

void Level_23::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, cyDJ)) {
    Show(xgs_cy);
    Hide(xgsZone);
  } else if (ItemIs(goodsName, bqgDJ)) {
    // Both standing figures go because atm_bqg takes the place of the two of them.
    Hide(atmBtn);
    Hide(xgsZone);
    Show(atm_bqg);
  }
}
