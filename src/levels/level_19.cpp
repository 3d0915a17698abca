/*
 * Runs a chain in which a tap on weiBaBtn plays houzi, its end adds the crown, and using the crown
 * replaces shizhongjianBtn with youguan. A direct tap on guowangBtn or shizhongjianBtn leads to a
 * failing animation instead. The end of cooking passes the level.
 */
#include "levels/level_19.hpp"

void Level_19::Describe(engine::TypeBuilder<Level_19>& t) {
  t.Field("pmBtn", &Level_19::pmBtn)
      .Field("weiBaBtn", &Level_19::weiBaBtn)
      .Field("guowangBtn", &Level_19::guowangBtn)
      .Field("shizhongjianBtn", &Level_19::shizhongjianBtn)
      .Field("cooking", &Level_19::cooking)
      .Field("wuguan", &Level_19::wuguan)
      .Field("youguan", &Level_19::youguan)
      .Field("houzi", &Level_19::houzi)
      .Field("pangzi", &Level_19::pangzi);
}
ENGINE_REGISTER_COMPONENT(Level_19);

void Level_19::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(wuguan);
  FailAtEnd(pangzi);
  OnEnd(houzi, [this] { AddItem(kCrownGoods); });
  TakeOnClick({pmBtn});
  // Both buttons go before houzi starts, so the tail cannot be pulled twice for a second crown and
  // the king cannot be woken meanwhile.
  OnClick(weiBaBtn, [this] {
    Hide(weiBaBtn);
    Hide(guowangBtn);
    Show(houzi);
  });
  OnClick(guowangBtn, [this] {
    Hide(guowangBtn);
    Show(pangzi);
  });
  OnClick(shizhongjianBtn, [this] { Show(wuguan); });
}

void Level_19::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (goodsName == kCrownGoods) {
    Hide(shizhongjianBtn);
    Show(youguan);
  } else if (ItemIs(goodsName, pmBtn)) {
    Play(cooking);
  }
}
