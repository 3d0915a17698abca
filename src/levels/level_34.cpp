/*
 * Turns taps, one delayed call and item drops into the picture swaps and endings of a level. The
 * active state of maAnim is the switch the parts share: while it is on, a tap on sw_lf plays the
 * failing maAnim, and once TimeAnimPlay, scheduled by Open, has hidden it, the same tap gives the
 * clipper. UseGoods then tests the item first and the zone second.
 */
#include "levels/level_34.hpp"

void Level_34::Describe(engine::TypeBuilder<Level_34>& t) {
  t.Field("d_yl", &Level_34::d_yl)
      .Field("d_pm", &Level_34::d_pm)
      .Field("sw_lf", &Level_34::sw_lf)
      .Field("sw_lfs", &Level_34::sw_lfs)
      .Field("sw_ma", &Level_34::sw_ma)
      .Field("cookAnim", &Level_34::cookAnim)
      .Field("maAnim", &Level_34::maAnim)
      .Field("hmAnim", &Level_34::hmAnim)
      .Field("lfAnim", &Level_34::lfAnim)
      .Field("xxAnim", &Level_34::xxAnim);
}
ENGINE_REGISTER_COMPONENT(Level_34);

void Level_34::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  FailAtEnd(maAnim);
  FailAtEnd(hmAnim);
  FailAtEnd(xxAnim);
  TakeOnClick({d_yl, d_pm});
  OnClick(hmAnim, [this] { Play(hmAnim); });
  OnClick(sw_lf, [this] {
    if (IsActive(maAnim)) {
      // Without the cancel, a pending TimeAnimPlay would hide maAnim while it is playing.
      Cancel(&Level_34::TimeAnimPlay);
      Play(maAnim);
    } else {
      AddItem(kClipperGoods);
      Hide(sw_lf);
      Show(sw_lfs);
    }
  });
}

void Level_34::Open() {
  LevelFrame::Open();
  After(kMumDozesSeconds, &Level_34::TimeAnimPlay);
}

void Level_34::Close() {
  LevelFrame::Close();
  // A call still pending here would swap the pictures after the level has closed.
  Cancel(&Level_34::TimeAnimPlay);
}

void Level_34::TimeAnimPlay() {
  Show(sw_ma);
  Hide(maAnim);
}

void Level_34::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  const bool clipper = goodsName == kClipperGoods;
  if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (clipper && ZoneIs(zoneGo, "sw34_hm1")) {
    Hide(hmAnim);
    Show(lfAnim);
    PutBack(kClipperGoods);
  } else if (clipper && ZoneIs(zoneGo, "sw34_xx")) {
    Play(xxAnim);
  } else if (clipper && (ZoneIs(zoneGo, "sw34_lfs_tf") || ZoneIs(zoneGo, "sw34_ma_tf"))) {
    // The zone that was hit is itself the object to hide, so one branch serves both names.
    Hide(GoRef(zoneGo));
    PutBack(kClipperGoods);
  } else if (clipper) {
    // Any other zone: the clipper is simply used up.
  } else if (ItemIs(goodsName, d_yl)) {
    Play(lfAnim);
  }
}
