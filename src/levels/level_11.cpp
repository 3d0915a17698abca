/*
 * Three items are taken by plain taps, while the noodles go through ClickPaoMian, which looks at
 * what is active when tapped. UseGoods matches the item by name, and for the ball also the zone,
 * to pick the clip. The end of cooking passes the level.
 */
#include "levels/level_11.hpp"

void Level_11::Describe(engine::TypeBuilder<Level_11>& t) {
  t.Field("shBtn", &Level_11::shBtn)
      .Field("guoBtn", &Level_11::guoBtn)
      .Field("qiuBtn", &Level_11::qiuBtn)
      .Field("paomian", &Level_11::paomian)
      .Field("guoZone", &Level_11::guoZone)
      .Field("mamaYun", &Level_11::mamaYun)
      .Field("cooking", &Level_11::cooking)
      .Field("shuiAnim", &Level_11::shuiAnim)
      .Field("maoAnim", &Level_11::maoAnim)
      .Field("mamaFind", &Level_11::mamaFind)
      .Field("mamaFind2", &Level_11::mamaFind2)
      .Field("meimei_ma", &Level_11::meimei_ma)
      .Field("meimei_boli", &Level_11::meimei_boli);
}
ENGINE_REGISTER_COMPONENT(Level_11);

void Level_11::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(maoAnim);
  FailAtEnd(mamaFind);
  FailAtEnd(mamaFind2);
  TakeOnClick({shBtn});
  TakeOnClick({guoBtn});
  TakeOnClick({qiuBtn});
  OnClick(paomian, &Level_11::ClickPaoMian);
}

void Level_11::ClickPaoMian() {
  // Tested first, so a dazed mother wins even if the window clip is active as well. The other two
  // branches differ in the clip shown, but both clips end in failure.
  if (IsActive(mamaYun)) Take(paomian);
  else if (IsActive(meimei_boli)) Play(mamaFind2);
  else Play(mamaFind);
}

void Level_11::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, shBtn)) Play(shuiAnim);
  else if (ItemIs(goodsName, guoBtn)) Show(guoZone);
  else if (ItemIs(goodsName, paomian)) Play(cooking);
  else if (ItemIs(goodsName, qiuBtn)) {
    // A ball dropped on a zone with neither name plays nothing.
    if (ZoneIs(zoneGo, kThrowAtWindow)) Play(meimei_boli);
    else if (ZoneIs(zoneGo, kThrowAtMother)) Play(meimei_ma);
  }
}
