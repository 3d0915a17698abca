/*
 * Keeps one table state on show, tracked in zuozi, beside a plain take-and-cook path that passes
 * the level. Open starts from wu, and the two table buttons go through SetZuozi.
 */
#include "levels/level_2.hpp"

void Level_2::Describe(engine::TypeBuilder<Level_2>& t) {
  t.Field("zhongBtn", &Level_2::zhongBtn)
      .Field("zuoBtn", &Level_2::zuoBtn)
      .Field("pmDJ", &Level_2::pmDJ)
      .Field("wu", &Level_2::wu)
      .Field("zhong", &Level_2::zhong)
      .Field("zuo", &Level_2::zuo)
      .Field("cooking", &Level_2::cooking)
      .Field("loseAnim", &Level_2::loseAnim)
      .Field("zuozi", &Level_2::zuozi);
}
ENGINE_REGISTER_COMPONENT(Level_2);

void Level_2::Init() {
  LevelFrame::Init();
  FailAtEnd(loseAnim);
  PassAtEnd(cooking);
  OnClick(zuoBtn, &Level_2::UpZuoZiSpr);
  OnClick(zhongBtn, &Level_2::UpZuoZiSpr);
  TakeOnClick({pmDJ});
}

void Level_2::Open() {
  LevelFrame::Open();
  SetZuozi(wu.get());
}

// The old state is hidden first, while zuozi still points to it. With zuo shown, a tap on zuoBtn
// passes zuo again and ends on wu; a tap on zhongBtn ends on zhong. Passing wu while wu is current
// hides it and shows it again, so reopening also works.
void Level_2::SetZuozi(engine::GameObject* v) {
  if (IsActive(zuozi)) Hide(zuozi);
  if (v != zuozi.get()) {
    zuozi = v;
    Show(zuozi);
    return;
  }
  Hide(zuozi);
  Show(wu);
  zuozi = wu;
}

void Level_2::UpZuoZiSpr(engine::GameObject* go) {
  if (zuoBtn && go == zuoBtn.get()) SetZuozi(zuo.get());
  else if (zhongBtn && go == zhongBtn.get()) SetZuozi(zhong.get());
}

void Level_2::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) Play(cooking);
}
