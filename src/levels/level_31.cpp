/*
 * Sorts each item use into progress or failure by what is still on the scene. While sw_xp is
 * active the noodles play ctlAnim and fail; once it is gone they play pmAnim and pass. The eggs
 * follow their own path, from kEggs through the vinegar bowl to kVinegarEggs and the plate sw_yjd,
 * which decides whether the pass counts as collected.
 */
#include "levels/level_31.hpp"


void Level_31::Describe(engine::TypeBuilder<Level_31>& t) {
  t.Field("d_pm", &Level_31::d_pm)
      .Field("d_jd", &Level_31::d_jd)
      .Field("d_jd1", &Level_31::d_jd1)
      .Field("d_jd2", &Level_31::d_jd2)
      .Field("d_bz", &Level_31::d_bz)
      .Field("sw_xp", &Level_31::sw_xp)
      .Field("sw_yjd", &Level_31::sw_yjd)
      .Field("pmAnim", &Level_31::pmAnim)
      .Field("ctlAnim", &Level_31::ctlAnim)
      .Field("sheAnim", &Level_31::sheAnim)
      .Field("tssbAnim", &Level_31::tssbAnim)
      .Field("tsAnim", &Level_31::tsAnim)
      .Field("cuAnim", &Level_31::cuAnim);
}
ENGINE_REGISTER_COMPONENT(Level_31);

void Level_31::Init() {
  LevelFrame::Init();
  // The vinegar eggs on their plate when the noodles are done are the collected dinner.
  PassAtEnd(pmAnim, kOverDelay, [this] { return IsActive(sw_yjd); });
  FailAtEnd(ctlAnim);
  FailAtEnd(sheAnim);
  FailAtEnd(tssbAnim);
  // The eggs thrown anywhere but into the vinegar come back to the bar.
  OnEnd(tsAnim, [this] { PutBack(kEggs); });
  TakeOnClick({d_pm});
  TakeOnClick({d_bz});
  OnClick(d_jd, &Level_31::OnClickJD);
  OnClick(d_jd1, &Level_31::OnClickJD);
  OnClick(d_jd2, &Level_31::OnClickJD);
}

void Level_31::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_pm)) {
    if (IsActive(sw_xp)) Play(ctlAnim);
    else Play(pmAnim);
  } else if (ItemIs(goodsName, d_jd)) {
    // A lone d_jd fails in any zone; the kEggs mix is a separate item with its own branch below.
    Play(tssbAnim);
  } else if (ItemIs(goodsName, d_bz)) {
    AddItem(kVinegar);
  } else if (goodsName == kVinegar) {
    Play(cuAnim);
  } else if (goodsName == kEggs) {
    if (ZoneIs(zoneGo, kVinegarBowl)) AddItem(kVinegarEggs);
    else Play(tsAnim);
  } else if (goodsName == kVinegarEggs) {
    Show(sw_yjd);
  }
}

void Level_31::OnClickJD(engine::GameObject* egg) {
  // Here sheAnim serves as both the test and the result: while its object is active, a click plays
  // it and its end fails the level.
  if (IsActive(sheAnim)) Play(sheAnim);
  else Take(GoRef(egg));
}
