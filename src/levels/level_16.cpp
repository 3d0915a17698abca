/*
 * Wires a level that turns on whether mmZone is still active when jiuBtn is tapped. Using hbBtn
 * hides the zone, so a later tap takes jiuBtn as an item, and using that item swaps maZone for
 * ma2. The end of cooking passes the level; the end of mm2 or ma1 fails it.
 */
#include "levels/level_16.hpp"

void Level_16::Describe(engine::TypeBuilder<Level_16>& t) {
  t.Field("pmBtn", &Level_16::pmBtn)
      .Field("hbBtn", &Level_16::hbBtn)
      .Field("jiuBtn", &Level_16::jiuBtn)
      .Field("maZone", &Level_16::maZone)
      .Field("mmZone", &Level_16::mmZone)
      .Field("cooking", &Level_16::cooking)
      .Field("ma1", &Level_16::ma1)
      .Field("ma2", &Level_16::ma2)
      .Field("mm2", &Level_16::mm2)
      .Field("mm3", &Level_16::mm3);
}
ENGINE_REGISTER_COMPONENT(Level_16);

void Level_16::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(mm2);
  FailAtEnd(ma1);
  TakeOnClick({pmBtn, hbBtn});
  OnClick(jiuBtn, &Level_16::ClickJiu);
}

void Level_16::ClickJiu() {
  // The zone doubles as the state flag: with it active the tap leads to mm2 and a failure, and
  // jiuBtn is not taken.
  if (!IsActive(mmZone)) {
    Take(jiuBtn);
  } else {
    Hide(mmZone);
    Show(mm2);
  }
}

void Level_16::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmBtn)) {
    Play(cooking);
  } else if (ItemIs(goodsName, hbBtn)) {
    Hide(mmZone);
    Show(mm3);
  } else if (ItemIs(goodsName, jiuBtn)) {
    Hide(maZone);
    Show(ma2);
  }
}
