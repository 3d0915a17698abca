/*
 * Sends each dropped item to an animation or a picture change. The chain to the extra ingredient
 * runs from d_hz, which plays ybAnim, through d_dao, which hides ybAnim and shows d_yb, to d_yb,
 * which shows sw_yb. That last picture is what the condition passed with cookAnim reads.
 */
#include "levels/level_40.hpp"

void Level_40::Describe(engine::TypeBuilder<Level_40>& t) {
  t.Field("d_dao", &Level_40::d_dao)
      .Field("d_hz", &Level_40::d_hz)
      .Field("d_yb", &Level_40::d_yb)
      .Field("d_pm", &Level_40::d_pm)
      .Field("sw_yb", &Level_40::sw_yb)
      .Field("cookAnim", &Level_40::cookAnim)
      .Field("szyAnim", &Level_40::szyAnim)
      .Field("hzAnim", &Level_40::hzAnim)
      .Field("jiAnim", &Level_40::jiAnim)
      .Field("ybAnim", &Level_40::ybAnim);
}
ENGINE_REGISTER_COMPONENT(Level_40);

void Level_40::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_yb); });
  FailAtEnd(szyAnim);
  FailAtEnd(hzAnim);
  OnEnd(jiAnim, [this] { PutBack(d_dao); });
  // The noodle packet lies on the mooncake: it comes off first.
  OnClick(d_yb, [this] {
    if (!IsActive(d_pm)) Take(d_yb);
  });
  TakeOnClick({d_dao, d_hz, d_pm});
  OnClick(szyAnim, [this] { Play(szyAnim); });
}

void Level_40::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  // Both zone tests have to precede the bare d_dao branch, or a drop on either zone would bring
  // out d_yb instead.
  if (ItemIs(goodsName, d_dao) && ZoneIs(zoneGo, kMonkeyZone)) {
    Play(hzAnim);
  } else if (ItemIs(goodsName, d_dao) && ZoneIs(zoneGo, kChickenZone)) {
    Play(jiAnim);
  } else if (ItemIs(goodsName, d_dao)) {
    Hide(ybAnim);
    Show(d_yb);
  } else if (ItemIs(goodsName, d_hz)) {
    Play(ybAnim);
  } else if (ItemIs(goodsName, d_yb)) {
    Show(sw_yb);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  }
}
