#include "levels/level_7.hpp"

void Level_7::Describe(engine::TypeBuilder<Level_7>& t) {
  t.Field("d_hb", &Level_7::d_hb)
      .Field("d_mm", &Level_7::d_mm)
      .Field("d_pm", &Level_7::d_pm)
      .Field("sw_xm", &Level_7::sw_xm)
      .Field("maAnim", &Level_7::maAnim)
      .Field("meiAnim", &Level_7::meiAnim)
      .Field("jumpAnim", &Level_7::jumpAnim)
      .Field("hbAnim", &Level_7::hbAnim)
      .Field("xmAnim", &Level_7::xmAnim)
      .Field("cookingAnim", &Level_7::cookingAnim);
}
ENGINE_REGISTER_COMPONENT(Level_7);

void Level_7::Init() {
  LevelFrame::Init();
  PassAtEnd(cookingAnim);
  FailAtEnd(maAnim);
  FailAtEnd(meiAnim);
  // The slippers and the noodles can only be taken once the scene has uncovered them.
  OnEnd(xmAnim, [this] { TakeOnClick({d_pm}); });
  OnEnd(hbAnim, [this] { TakeOnClick({d_mm}); });
  TakeOnClick({d_hb});
  // One jump is enough to wake the house.
  OnClick(sw_xm, [this] {
    Play(jumpAnim);
    StopClicks(sw_xm);
  });
}

void Level_7::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, d_hb)) Play(hbAnim);
  else if (ItemIs(goodsName, d_mm)) Play(xmAnim);
  else if (ItemIs(goodsName, d_pm)) Play(cookingAnim);
}
