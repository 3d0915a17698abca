/*
 * Plays one animation for each item used and one for a tap on daishuBtn, and lets the animation
 * that ends decide the result. The end of cooking passes, while ds_Click and ds_hb fail.
 */
#include "levels/level_18.hpp"

void Level_18::Describe(engine::TypeBuilder<Level_18>& t) {
  t.Field("hbBtn", &Level_18::hbBtn)
      .Field("qtBtn", &Level_18::qtBtn)
      .Field("pmBtn", &Level_18::pmBtn)
      .Field("daishuBtn", &Level_18::daishuBtn)
      .Field("cooking", &Level_18::cooking)
      .Field("ds_Click", &Level_18::ds_Click)
      .Field("ds_hb", &Level_18::ds_hb)
      .Field("ds_qt", &Level_18::ds_qt);
}
ENGINE_REGISTER_COMPONENT(Level_18);

void Level_18::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(ds_Click);
  // ds_qt is not registered as a failure, so the level goes on after qtBtn is used.
  FailAtEnd(ds_hb);
  TakeOnClick({hbBtn, qtBtn, pmBtn});
  OnClick(daishuBtn, [this] { Play(ds_Click); });
}

void Level_18::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, hbBtn)) Play(ds_hb);
  else if (ItemIs(goodsName, qtBtn)) Play(ds_qt);
  else if (ItemIs(goodsName, pmBtn)) Play(cooking);
}
