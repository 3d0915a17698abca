/*
 * Taps on the rake and the squid go to two handlers that decide by which objects are active, so
 * the scene itself holds the progress. Items taken there come back through UseGoods, matched by
 * name. Three of the clips wired in Init end in failure and one in a pass.
 */
#include "levels/level_10.hpp"

void Level_10::Describe(engine::TypeBuilder<Level_10>& t) {
  t.Field("pazi_jia", &Level_10::pazi_jia)
      .Field("pazi", &Level_10::pazi)
      .Field("myx_guo", &Level_10::myx_guo)
      .Field("myx_cooking", &Level_10::myx_cooking)
      .Field("youyu_jiazi", &Level_10::youyu_jiazi)
      .Field("paZiBtn", &Level_10::paZiBtn)
      .Field("youyuBtn", &Level_10::youyuBtn)
      .Field("paomianBtn", &Level_10::paomianBtn)
      .Field("guoZone", &Level_10::guoZone)
      .Field("cooking", &Level_10::cooking)
      .Field("zhangyu", &Level_10::zhangyu)
      .Field("youyu", &Level_10::youyu)
      .Field("youyu1", &Level_10::youyu1)
      .Field("isCollect", &Level_10::isCollect);
}
ENGINE_REGISTER_COMPONENT(Level_10);

void Level_10::Init() {
  LevelFrame::Init();
  // Passed as a function because isCollect is still undecided when Init runs.
  PassAtEnd(cooking, 0.5f, [this] { return isCollect; });
  FailAtEnd(zhangyu);
  FailAtEnd(youyu1);
  FailAtEnd(youyu);
  OnClick(paZiBtn, &Level_10::ClickPaZi);
  OnClick(youyuBtn, &Level_10::ClickYouYu);
}

void Level_10::ClickPaZi() {
  // The peg's active state tells the two taps apart, so no counter is kept.
  if (IsActive(pazi_jia)) {
    Show(pazi);
    Take(pazi_jia);
  } else {
    Take(pazi);
    StopClicks(paZiBtn);
  }
}

void Level_10::ClickYouYu() {
  if (!IsActive(youyu_jiazi)) {
    // This clip is one of the three that fail the level when they end.
    Show(youyu);
    return;
  }
  Take(youyuBtn);
  // The noodles start to take clicks in the same tap that removes the squid.
  TakeOnClick({paomianBtn});
}

void Level_10::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, pazi_jia)) {
    Show(youyu_jiazi);
    // No item names the renamed zone, so the clipped squid takes nothing more (the rake included).
    if (zoneGo) zoneGo->SetName(zoneGo->name() + "Un");
  } else if (ItemIs(goodsName, pazi)) {
    Show(youyu1);
  } else if (ItemIs(goodsName, youyuBtn)) {
    // Optional: the noodles cook with or without it, and it changes just what the pass function
    // returns.
    isCollect = true;
    Show(myx_guo);
    Show(myx_cooking);
    PlaySound(AudioSoundType::luoshui);
  } else if (ItemIs(goodsName, paomianBtn)) {
    Play(cooking);
  }
}
