#include "levels/level_32.hpp"

void Level_32::Describe(engine::TypeBuilder<Level_32>& t) {
  t.Field("d_ykq", &Level_32::d_ykq)
      .Field("d_blq", &Level_32::d_blq)
      .Field("d_pm", &Level_32::d_pm)
      .Field("sw_xp", &Level_32::sw_xp)
      .Field("sw_ykq", &Level_32::sw_ykq)
      .Field("sw_zd", &Level_32::sw_zd)
      .Field("cookAnim", &Level_32::cookAnim)
      .Field("zdAnim", &Level_32::zdAnim)
      .Field("gzAnim", &Level_32::gzAnim)
      .Field("ykqAnim", &Level_32::ykqAnim)
      .Field("loseAnim", &Level_32::loseAnim);
}
ENGINE_REGISTER_COMPONENT(Level_32);

void Level_32::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  FailAtEnd(gzAnim);
  FailAtEnd(zdAnim);
  FailAtEnd(loseAnim);
  TakeOnClick({d_pm, d_ykq, d_blq});
  // Once the box shows its last picture, the next tap hands out the bomb instead of cycling:
  // the new handler replaces the button's own (it runs inside that handler's dispatch).
  if (sw_zd) sw_zd->call = CallBack::Bind(this, [this] {
    OnClick(sw_zd, [this] {
      AddItem(kBombGoods);
      Hide(GoRef(&sw_zd->gameObject()));
    });
  });
}

void Level_32::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (goodsName == kBombGoods) {
    Play(zdAnim);
  } else if (ItemIs(goodsName, d_ykq)) {
    Show(sw_ykq);
    Hide(sw_xp);
  } else if (ItemIs(goodsName, d_blq)) {
    if (IsActive(sw_xp)) Play(gzAnim);
    else Play(ykqAnim);
  }
}
