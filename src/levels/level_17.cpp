/*
 * Wires a level where two different items clear sxyZone with opposite results. The bulb starts
 * skz1Anim, whose end reveals anGeBtn, and tapping that button runs anGeAnim to a failure. Using
 * yangBtn starts skz2Anim, which adds no such trap, and the end of cooking passes.
 */
#include "levels/level_17.hpp"

void Level_17::Describe(engine::TypeBuilder<Level_17>& t) {
  t.Field("pmBtn", &Level_17::pmBtn)
      .Field("dengBtn", &Level_17::dengBtn)
      .Field("yangBtn", &Level_17::yangBtn)
      .Field("anGeBtn", &Level_17::anGeBtn)
      .Field("sxyZone", &Level_17::sxyZone)
      .Field("cooking", &Level_17::cooking)
      .Field("anGeAnim", &Level_17::anGeAnim)
      .Field("skz1Anim", &Level_17::skz1Anim)
      .Field("skz2Anim", &Level_17::skz2Anim);
}
ENGINE_REGISTER_COMPONENT(Level_17);

void Level_17::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(anGeAnim);
  OnEnd(skz1Anim, [this] { Show(anGeBtn); });
  TakeOnClick({pmBtn});
  // Every tap gives another bulb: the box stays where it is.
  OnClick(dengBtn, [this] { AddItem(kBulbGoods); });
  TakeOnClick({yangBtn});
  OnClick(anGeBtn, [this] { Show(anGeAnim); });
}

// The bulb is compared by its string because AddItem gave it by name; the other two are matched
// through the buttons they were taken from.
void Level_17::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmBtn)) {
    Play(cooking);
  } else if (goodsName == kBulbGoods) {
    Hide(sxyZone);
    Show(skz1Anim);
  } else if (ItemIs(goodsName, yangBtn)) {
    Hide(sxyZone);
    Show(skz2Anim);
  }
}
