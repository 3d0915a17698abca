/*
 * Maps each item to one animation, ignoring the drop zone. Using d_st plays stAnim, whose end adds
 * the noodles, and using those plays cookAnim, whose end passes the level. The end of xzAnim fails
 * it, while cyAnim gets no end handler here, so using d_xy neither wins nor loses.
 */
#include "levels/level_47.hpp"

void Level_47::Describe(engine::TypeBuilder<Level_47>& t) {
  t.Field("d_xz", &Level_47::d_xz)
      .Field("d_xy", &Level_47::d_xy)
      .Field("d_st", &Level_47::d_st)
      .Field("cookAnim", &Level_47::cookAnim)
      .Field("xzAnim", &Level_47::xzAnim)
      .Field("cyAnim", &Level_47::cyAnim)
      .Field("stAnim", &Level_47::stAnim);
}
ENGINE_REGISTER_COMPONENT(Level_47);

void Level_47::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  FailAtEnd(xzAnim);
  OnEnd(stAnim, [this] { AddItem(kNoodlesGoods); });
  TakeOnClick({d_xz, d_xy, d_st});
}

void Level_47::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (goodsName == kNoodlesGoods) Play(cookAnim);
  else if (ItemIs(goodsName, d_xz)) Play(xzAnim);
  else if (ItemIs(goodsName, d_xy)) Play(cyAnim);
  else if (ItemIs(goodsName, d_st)) Play(stAnim);
}
