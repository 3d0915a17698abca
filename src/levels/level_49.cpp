/*
 * Chooses the outcome of an egg on the track from two inputs: the zone it is dropped on and the
 * state of the sw_bdx switch. Three of the four combinations fail when their animation ends. The
 * noodles depend on neither input and lead straight to the pass.
 */
#include "levels/level_49.hpp"

void Level_49::Describe(engine::TypeBuilder<Level_49>& t) {
  t.Field("d_jd", &Level_49::d_jd)
      .Field("d_lg", &Level_49::d_lg)
      .Field("d_pm", &Level_49::d_pm)
      .Field("sw_xx", &Level_49::sw_xx)
      .Field("sw_zcd", &Level_49::sw_zcd)
      .Field("sw_ycd", &Level_49::sw_ycd)
      .Field("sw_bdx", &Level_49::sw_bdx)
      .Field("cookAnim", &Level_49::cookAnim)
      .Field("gyjyAnim", &Level_49::gyjyAnim)
      .Field("gyjzAnim", &Level_49::gyjzAnim)
      .Field("gzjyAnim", &Level_49::gzjyAnim)
      .Field("gzjzAnim", &Level_49::gzjzAnim)
      .Field("xxAnim", &Level_49::xxAnim);
}
ENGINE_REGISTER_COMPONENT(Level_49);

void Level_49::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  FailAtEnd(gzjyAnim);
  FailAtEnd(gzjzAnim);
  FailAtEnd(gyjyAnim);
  FailAtEnd(xxAnim);
  // The tap on sw_xx is wired only once gyjzAnim has ended, so this handler cannot start xxAnim,
  // and the failure at its end, any earlier.
  OnEnd(gyjzAnim, [this] { OnClick(sw_xx, [this] { Play(xxAnim); }); });
  TakeOnClick({d_jd, d_lg, d_pm});
  if (sw_bdx) {
    // Keeps exactly one of the two track pictures shown after each change: true shows sw_ycd,
    // false shows sw_zcd.
    sw_bdx->onValueChange = CallBack1<bool>::Bind(this, [this](bool v) {
      if (v) {
        Hide(sw_zcd);
        Show(sw_ycd);
      } else {
        Show(sw_zcd);
        Hide(sw_ycd);
      }
    });
  }
}

void Level_49::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (ItemIs(goodsName, d_lg)) {
    // The toggle takes taps from its first enable on; until then it keeps the template's state.
    if (sw_bdx) sw_bdx->SetEnabled(true);
  } else if (ItemIs(goodsName, d_jd) && ZoneIs(zoneGo, kRightLineZone)) {
    if (SwitchOn()) Play(gyjyAnim);
    else Play(gzjyAnim);
  } else if (ItemIs(goodsName, d_jd)) {
    // With the switch on, an egg on the left line plays gyjzAnim, the one outcome that does not
    // fail by itself.
    if (SwitchOn()) Play(gyjzAnim);
    else Play(gzjzAnim);
  }
}
