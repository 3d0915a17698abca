/*
 * Wires three animations that end the level and two takeable items, then turns each item used into
 * the animation that follows.
 */
#include "levels/level_6.hpp"

void Level_6::Describe(engine::TypeBuilder<Level_6>& t) {
  t.Field("chunyinBtn", &Level_6::chunyinBtn)
      .Field("paomianBtn", &Level_6::paomianBtn)
      .Field("ditanAnim", &Level_6::ditanAnim)
      .Field("cooking", &Level_6::cooking)
      .Field("qingwa_wAnim", &Level_6::qingwa_wAnim)
      .Field("qingwa_mAnim", &Level_6::qingwa_mAnim);
}
ENGINE_REGISTER_COMPONENT(Level_6);

void Level_6::Init() {
  LevelFrame::Init();
  FailAtEnd(ditanAnim);
  PassAtEnd(cooking);
  FailAtEnd(qingwa_mAnim);
  TakeOnClick({paomianBtn, chunyinBtn});
}

void Level_6::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  // The zone test comes first because the next branch accepts the same item anywhere else.
  if (ItemIs(goodsName, chunyinBtn) && ZoneIs(zoneGo, kPrinceZone)) Play(qingwa_wAnim);
  else if (ItemIs(goodsName, chunyinBtn)) Play(qingwa_mAnim);
  else if (ItemIs(goodsName, paomianBtn)) Play(cooking);
}
