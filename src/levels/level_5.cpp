/*
 * Runs a level where nrAnim being active guards the beef. Tapping slAnim swaps it for the toy
 * mouse item, which plays tpAnim when used. The noodles can be cooked at any time, and the beef
 * only decides which pass is given.
 */
#include "levels/level_5.hpp"

void Level_5::Describe(engine::TypeBuilder<Level_5>& t) {
  t.Field("sw_nr", &Level_5::sw_nr)
      .Field("d_pm", &Level_5::d_pm)
      .Field("d_nr", &Level_5::d_nr)
      .Field("slAnim", &Level_5::slAnim)
      .Field("nrAnim", &Level_5::nrAnim)
      .Field("tpAnim", &Level_5::tpAnim)
      .Field("cooking", &Level_5::cooking);
}
ENGINE_REGISTER_COMPONENT(Level_5);

void Level_5::Init() {
  LevelFrame::Init();
  FailAtEnd(nrAnim);
  // Beef in the pot when the noodles are done is the collected bowl.
  PassAtEnd(cooking, 0.5f, [this] { return IsActive(sw_nr); });
  TakeOnClick({d_pm});
  OnClick(d_nr, [this] {
    // Too early a tap plays nrAnim, whose end fails the level; the beef is taken only when that
    // animation is inactive.
    if (IsActive(nrAnim)) Play(nrAnim);
    else Take(d_nr);
  });
  OnClick(slAnim, [this] {
    AddItem(kToyMouseGoods);
    Hide(slAnim);
  });
}

void Level_5::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, d_pm)) Play(cooking);
  else if (goodsName == kToyMouseGoods) Play(tpAnim);
  else if (ItemIs(goodsName, d_nr)) Show(sw_nr);
}
