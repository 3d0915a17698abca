/*
 * Links tool taps and item drops to the animations that end the level. While hgAnim is active, a
 * tap on d_ct or d_gc plays that failing animation; otherwise ClickTool hands out a tool, and
 * UseGoods picks what each item triggers, with d_jc depending on the zone.
 */
#include "levels/level_41.hpp"

void Level_41::Describe(engine::TypeBuilder<Level_41>& t) {
  t.Field("d_pm", &Level_41::d_pm)
      .Field("d_jc", &Level_41::d_jc)
      .Field("d_ct", &Level_41::d_ct)
      .Field("d_gc", &Level_41::d_gc)
      .Field("sw_zz", &Level_41::sw_zz)
      .Field("cookAnim", &Level_41::cookAnim)
      .Field("hgAnim", &Level_41::hgAnim)
      .Field("jcAnim", &Level_41::jcAnim)
      .Field("jcjxAnim", &Level_41::jcjxAnim)
      .Field("jxAnim", &Level_41::jxAnim)
      .Field("ctAnim", &Level_41::ctAnim)
      .Field("gcAnim", &Level_41::gcAnim);
}
ENGINE_REGISTER_COMPONENT(Level_41);

void Level_41::Init() {
  LevelFrame::Init();
  // Bound by hand instead of through PassAtEnd because the pass also swaps pictures: sw_zz on,
  // gcAnim off.
  OnEnd(cookAnim, [this] {
    OverFrame(true, kOverDelay, false);
    Show(sw_zz);
    Hide(gcAnim);
  });
  FailAtEnd(hgAnim);
  FailAtEnd(jxAnim);
  FailAtEnd(ctAnim);
  FailAtEnd(jcjxAnim);
  TakeOnClick({d_pm, d_jc});
  OnClick(d_ct, &Level_41::ClickTool);
  OnClick(d_gc, &Level_41::ClickTool);
  OnClick(gcAnim, [this] { Play(jxAnim); });
}

void Level_41::ClickTool() {
  if (IsActive(hgAnim)) Play(hgAnim);
  else Take(IsActive(d_gc) ? d_gc : d_ct);
}

void Level_41::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (ItemIs(goodsName, d_jc) && ZoneIs(zoneGo, kSnakeZone)) {
    Play(jcAnim);
  } else if (ItemIs(goodsName, d_jc)) {
    Play(jcjxAnim);
  } else if (ItemIs(goodsName, d_ct)) {
    Play(ctAnim);
  } else if (ItemIs(goodsName, d_gc)) {
    Play(gcAnim);
  }
}
