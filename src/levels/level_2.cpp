#include "levels/level_2.hpp"

#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"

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
  if (loseAnim) loseAnim->onEndEvent = CallBack::Method(this, &Level_2::OnLose);
  if (cooking) cooking->onEndEvent = CallBack::Method(this, &Level_2::OnCooked);
  for (engine::GameObject* go : {zuoBtn.get(), zhongBtn.get()})
    if (go) UGUIEventListener::Get(go)->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_2::UpZuoZiSpr);
  if (pmDJ) UGUIEventListener::Get(pmDJ.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_2::TakeGoods);
}

void Level_2::Open() {
  LevelFrame::Open();
  SetZuozi(wu.get());
}

void Level_2::SetZuozi(engine::GameObject* v) {
  if (zuozi && zuozi->activeSelf()) zuozi->SetActive(false);
  if (v != zuozi.get()) {
    zuozi = v;
    if (v) v->SetActive(true);
    return;
  }
  if (zuozi) zuozi->SetActive(false);
  if (wu) wu->SetActive(true);
  zuozi = wu;
}

void Level_2::UpZuoZiSpr(engine::GameObject* go) {
  if (zuoBtn && go == zuoBtn.get()) SetZuozi(zuo.get());
  else if (zhongBtn && go == zhongBtn.get()) SetZuozi(zhong.get());
}

void Level_2::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (pmDJ && goodsName == pmDJ->name() && cooking) cooking->Play();
}

void Level_2::OnLose() { OverFrame(false, 0.8f, false); }
void Level_2::OnCooked() { OverFrame(true, 0.8f, false); }

void Level_2::TakeGoods(engine::GameObject* go) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}
