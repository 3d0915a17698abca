/*
 * Runs a puzzle of two boys, xp_putong and his reflection xps_putong, both shown by Open. Using an
 * item swaps in an intermediate picture at once, and a step set one second later clears what is
 * left and shows a fading result. Init ties each fade's end to its outcome: the sb_ fades fail the
 * level, while cg reveals pmDJ, which is then taken and used to play cooking and pass.
 */
#include "levels/level_28.hpp"

void Level_28::Describe(engine::TypeBuilder<Level_28>& t) {
  t.Field("mfbDJ", &Level_28::mfbDJ)
      .Field("ywDJ", &Level_28::ywDJ)
      .Field("pmDJ", &Level_28::pmDJ)
      .Field("xp_putong", &Level_28::xp_putong)
      .Field("xps_putong", &Level_28::xps_putong)
      .Field("xp_mfb", &Level_28::xp_mfb)
      .Field("xp_yw", &Level_28::xp_yw)
      .Field("xps_mfb", &Level_28::xps_mfb)
      .Field("cooking", &Level_28::cooking)
      .Field("cg", &Level_28::cg)
      .Field("sb_mfb", &Level_28::sb_mfb)
      .Field("sb_yw", &Level_28::sb_yw)
      .Field("sb_putong", &Level_28::sb_putong);
}
ENGINE_REGISTER_COMPONENT(Level_28);

void Level_28::Init() {
  LevelFrame::Init();
  OnAlphaEnd(cg, [this] {
    Show(pmDJ);
    // A fail that began during the fade keeps the gate closed.
    if (!IsOver()) OpenInput();
  });
  // The failure is declared when the alpha tween ends, so the player sees the whole picture fade
  // in first.
  OnAlphaEnd(sb_yw, [this] { OverFrame(false, kOverDelay, false); });
  OnAlphaEnd(sb_mfb, [this] { OverFrame(false, kOverDelay, false); });
  OnAlphaEnd(sb_putong, [this] { OverFrame(false, kOverDelay, false); });
  PassAtEnd(cooking);
  TakeOnClick({pmDJ});
  TakeOnClick({ywDJ});
  TakeOnClick({mfbDJ});
  OnClick(xp_putong, [this] { ClickPuTong(ObjectOf(sb_putong)); });
}

void Level_28::Open() {
  LevelFrame::Open();
  Show(xps_putong);
  Show(xp_putong);
}

void Level_28::ClickPuTong(const engine::Ref<engine::GameObject>& sbPuTong) {
  BlockInput();
  Hide(xps_putong);
  Hide(xp_putong);
  Show(sbPuTong);
  PlaySound(AudioSoundType::xiaopang_ya);
}

void Level_28::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, ywDJ)) {
    // The zone is not checked for this item: it leads to the sb_yw failure wherever it is used.
    Show(xp_yw);
    Hide(xp_putong);
    After(1, &Level_28::NetStep);
  } else if (ItemIs(goodsName, mfbDJ)) {
    // The same item wins or loses by its zone: on xp_putong it leads to sb_mfb and a fail, on
    // xps_putong to cg and the noodles.
    if (ZoneIs(zoneGo, xp_putong)) {
      Show(xp_mfb);
      Hide(xp_putong);
      After(1, &Level_28::WandOnBoyStep);
    } else if (ZoneIs(zoneGo, xps_putong)) {
      Show(xps_mfb);
      Hide(xps_putong);
      After(1, &Level_28::WandOnMirrorStep);
    }
  }
}

void Level_28::NetStep() {
  Hide(xp_yw);
  Hide(xps_putong);
  Show(ObjectOf(sb_yw));
  PlaySound(AudioSoundType::xiaopang_ya);
}

void Level_28::WandOnBoyStep() {
  Hide(xp_mfb);
  Hide(xps_putong);
  Show(ObjectOf(sb_mfb));
  PlaySound(AudioSoundType::xiaopang_ya);
}

void Level_28::WandOnMirrorStep() {
  Hide(xps_mfb);
  // The reflection was already hidden when the item was used, so the boy himself is what remains
  // to be cleared.
  Hide(xp_putong);
  Show(ObjectOf(cg));
  PlaySound(AudioSoundType::xiaopang_ya);
}

LevelFrame::GoRef Level_28::ObjectOf(const engine::Ref<CommonAnimation>& t) {
  return t ? GoRef(&t->gameObject()) : GoRef();
}
