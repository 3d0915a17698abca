/*
 * Progress is held in which objects are active, not in flags. Using jinziDJ shows zhaoshe_ez,
 * whose end brings out the noodles; using shuzhiDJ swaps that clip for zhaoshe_shuzi, which
 * ClickPmDJ then tests. Using the noodles plays the passing clip.
 */
#include "levels/level_13.hpp"

void Level_13::Describe(engine::TypeBuilder<Level_13>& t) {
  t.Field("jinziDJ", &Level_13::jinziDJ)
      .Field("shuzhiDJ", &Level_13::shuzhiDJ)
      .Field("pmDJ", &Level_13::pmDJ)
      .Field("wuyu", &Level_13::wuyu)
      .Field("taiyang", &Level_13::taiyang)
      .Field("mama1", &Level_13::mama1)
      .Field("mama2", &Level_13::mama2)
      .Field("jingzi", &Level_13::jingzi)
      .Field("cooking", &Level_13::cooking)
      .Field("zhaoshe_ez", &Level_13::zhaoshe_ez)
      .Field("zhaoshe_shuzi", &Level_13::zhaoshe_shuzi)
      .Field("kaojin_ez", &Level_13::kaojin_ez);
}
ENGINE_REGISTER_COMPONENT(Level_13);

void Level_13::Init() {
  LevelFrame::Init();
  OnEnd(zhaoshe_ez, [this] { Show(pmDJ); });
  // Hides both figures because kaojin_ez has two ways to start: a tap on mama1, or noodles touched
  // too early, which shows mama2.
  OnEvent(kaojin_ez, 1, [this] {
    Hide(mama2);
    Hide(mama1);
  });
  FailAtEnd(kaojin_ez);
  PassAtEnd(cooking);
  TakeOnClick({shuzhiDJ});
  TakeOnClick({jinziDJ});
  OnClick(pmDJ, &Level_13::ClickPmDJ);
  OnClick(wuyu, &Level_13::ClickWuYun);
  OnClick(mama1, [this] { Show(kaojin_ez); });
}

void Level_13::ClickPmDJ() {
  // The active zhaoshe_shuzi stands for the shaded glare. Without it kaojin_ez is shown, and its
  // end fails the level.
  if (IsActive(zhaoshe_shuzi)) {
    Take(pmDJ);
  } else {
    Show(mama2);
    Show(jingzi);
    Show(kaojin_ez);
    Hide(zhaoshe_ez);
  }
}

void Level_13::ClickWuYun() {
  SwitchOnAnimator(wuyu);
  After(kSunDelay, &Level_13::ShowTaiyang);
  PlaySound(AudioSoundType::huiwu);
}

void Level_13::ShowTaiyang() { Show(taiyang); }

void Level_13::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, jinziDJ)) {
    // With mama1 hidden, her tap, which would start the failing clip, is out of the way too.
    Hide(mama1);
    Show(zhaoshe_ez);
  } else if (ItemIs(goodsName, shuzhiDJ)) {
    Show(zhaoshe_shuzi);
    Hide(zhaoshe_ez);
  } else if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  }
}
