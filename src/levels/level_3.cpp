/*
 * Init decides what the end of each animation means, and UseGoods picks the animation an item
 * starts. The mended stool plays dgAnim, and d_pm plays cookingAnim, which passes the level.
 */
#include "levels/level_3.hpp"

void Level_3::Describe(engine::TypeBuilder<Level_3>& t) {
  t.Field("d_dg", &Level_3::d_dg)
      .Field("d_st", &Level_3::d_st)
      .Field("d_pm", &Level_3::d_pm)
      .Field("sw_pm", &Level_3::sw_pm)
      .Field("loseAnim", &Level_3::loseAnim)
      .Field("fdAnim", &Level_3::fdAnim)
      .Field("dgAnim", &Level_3::dgAnim)
      .Field("cookingAnim", &Level_3::cookingAnim);
}
ENGINE_REGISTER_COMPONENT(Level_3);

void Level_3::Init() {
  LevelFrame::Init();
  PassAtEnd(cookingAnim);
  FailAtEnd(loseAnim);
  FailAtEnd(fdAnim);
  OnEnd(dgAnim, [] { OpenInput(); });
  TakeOnClick({d_dg, d_st, d_pm});
  // Clicking sw_pm starts a failing animation, whereas clicking d_pm takes the item.
  OnClick(sw_pm, [this] { Play(fdAnim); });
}

void Level_3::UseGoods(const std::string& goodsName, engine::GameObject*) {
  // The mended stool is the item the bar makes from the stool and its leg.
  if (d_dg && goodsName == d_dg->name() + "1") Play(dgAnim);
  else if (ItemIs(goodsName, d_pm)) Play(cookingAnim);
}
