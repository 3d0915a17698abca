/*
 * Two routes lead away from niuAnim: ClickShu swaps in niuAnim1, whose end fails the level, while
 * using pfDJ swaps in niuAnim2, whose end reveals pmDJ, the item that plays the passing animation.
 */
#include "levels/level_8.hpp"

void Level_8::Describe(engine::TypeBuilder<Level_8>& t) {
  t.Field("pfDJ", &Level_8::pfDJ)
      .Field("bxDJ", &Level_8::bxDJ)
      .Field("pmDJ", &Level_8::pmDJ)
      .Field("chuanghuBtn", &Level_8::chuanghuBtn)
      .Field("shuBtn", &Level_8::shuBtn)
      .Field("guoZone", &Level_8::guoZone)
      .Field("shu_pmBtn", &Level_8::shu_pmBtn)
      .Field("shu_pifeng", &Level_8::shu_pifeng)
      .Field("supermanAnim", &Level_8::supermanAnim)
      .Field("shuJump", &Level_8::shuJump)
      .Field("niuAnim", &Level_8::niuAnim)
      .Field("niuAnim1", &Level_8::niuAnim1)
      .Field("niuAnim2", &Level_8::niuAnim2)
      .Field("cooking", &Level_8::cooking);
}
ENGINE_REGISTER_COMPONENT(Level_8);

void Level_8::Init() {
  LevelFrame::Init();
  OnEnd(niuAnim2, &Level_8::OnEndPlayEvent);
  PassAtEnd(cooking);
  FailAtEnd(niuAnim1);
  // Hidden at its end so that a later tap on shuBtn can show it afresh.
  OnEnd(shuJump, [this] { Hide(shuJump); });
  OnClick(shuBtn, &Level_8::ClickShu);
  TakeOnClick({pfDJ, bxDJ, pmDJ});
  OnClick(chuanghuBtn, [this] {
    if (IsActive(pfDJ)) Play(supermanAnim);
  });
}

void Level_8::ClickShu() {
  if (BarHolds(bxDJ)) {
    RemoveItem(bxDJ);
    Hide(niuAnim);
    Show(niuAnim1);
  } else {
    Show(shuJump);
  }
}

void Level_8::OnEndPlayEvent() {
  Hide(shu_pmBtn);
  Show(pmDJ);
}

void Level_8::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pfDJ)) {
    Show(shu_pifeng);
    Hide(niuAnim);
    Show(niuAnim2);
    // Otherwise a tap with bxDJ in the bar could still show niuAnim1 and fail a level already on
    // its way to pmDJ.
    StopClicks(shuBtn);
  } else if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  }
}
