/*
 * Offers one way to bring out pmDJ, by tapping chBtn, and two ways to fail around baZone. Numbered
 * events inside the animations drive sounds and the packet's appearance, while their ends decide
 * the result. Using pmDJ plays cooking, which passes.
 */
#include "levels/level_24.hpp"

void Level_24::Describe(engine::TypeBuilder<Level_24>& t) {
  t.Field("pmDJ", &Level_24::pmDJ)
      .Field("hbDJ", &Level_24::hbDJ)
      .Field("baZone", &Level_24::baZone)
      .Field("chBtn", &Level_24::chBtn)
      .Field("cooking", &Level_24::cooking)
      .Field("mn_feiwen", &Level_24::mn_feiwen)
      .Field("ba_shengqi", &Level_24::ba_shengqi)
      .Field("ba_mojing", &Level_24::ba_mojing);
}
ENGINE_REGISTER_COMPONENT(Level_24);

void Level_24::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(ba_shengqi);
  FailAtEnd(ba_mojing);
  OnEvent(ba_mojing, 1, [] {
    PlaySound(AudioSoundType::xiaopang_e);
    PlaySound(AudioSoundType::guowang_fn);
  });
  // The packet appears at event 1 of mn_feiwen, not at its end, so it may be taken while the
  // animation is still running.
  OnEvent(mn_feiwen, 1, [this] {
    Show(pmDJ);
    PlaySound(AudioSoundType::xiaopang_huaixiao);
  });
  TakeOnClick({pmDJ});
  TakeOnClick({hbDJ});
  OnClick(baZone, [this] { Show(ba_shengqi); });
  OnClick(chBtn, [this] {
    // Hiding baZone also removes the tap target that leads to ba_shengqi.
    Hide(baZone);
    Show(mn_feiwen);
  });
}

void Level_24::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, hbDJ)) {
    Hide(baZone);
    Show(ba_mojing);
  }
}
