#include "levels/level_9.hpp"

void Level_9::Describe(engine::TypeBuilder<Level_9>& t) {
  t.Field("ywwDJ", &Level_9::ywwDJ)
      .Field("tsDJ", &Level_9::tsDJ)
      .Field("tielong", &Level_9::tielong)
      .Field("guoZone", &Level_9::guoZone)
      .Field("meiBtn", &Level_9::meiBtn)
      .Field("meiAnim", &Level_9::meiAnim)
      .Field("pmBtn", &Level_9::pmBtn)
      .Field("mei_kaixing", &Level_9::mei_kaixing)
      .Field("cooking", &Level_9::cooking)
      .Field("mei_shengqi", &Level_9::mei_shengqi)
      .Field("lf_ma", &Level_9::lf_ma)
      .Field("tl_down", &Level_9::tl_down)
      .Field("pm_get", &Level_9::pm_get)
      .Field("liefengBtn", &Level_9::liefengBtn)
      .Field("isCollect", &Level_9::isCollect);
}
ENGINE_REGISTER_COMPONENT(Level_9);

void Level_9::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(lf_ma);
  FailAtEnd(tl_down);
  FailAtEnd(mei_shengqi);
  // The cup is added by name: its scene object was hidden when the wire went in.
  OnEnd(pm_get, [this] {
    if (pmBtn) AddItem(pmBtn->name());
  });
  OnClick(meiBtn, &Level_9::ClickmeimeiBtn);
  OnClick(pmBtn, &Level_9::ClickPaoMianBtn);
  TakeOnClick({tsDJ, ywwDJ});
  // The radio button adds its own toggle (the crack opening) to this click before its first
  // frame, so it runs after this handler, input blocked or not.
  OnClick(liefengBtn, [this] {
    BlockInput();
    After(kMumWakesSeconds, [this] { Show(lf_ma); });
  });
}

void Level_9::ClickmeimeiBtn() {
  if (IsActive(mei_kaixing)) return;
  Show(mei_shengqi);
  Hide(meiAnim);
}

void Level_9::ClickPaoMianBtn() {
  if (isCollect) return;
  Hide(tielong);
  Show(tl_down);
}

void Level_9::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, ywwDJ)) {
    Show(mei_kaixing);
    Hide(meiAnim);
    PlaySound(AudioSoundType::mei_thxU);
  } else if (ItemIs(goodsName, tsDJ)) {
    isCollect = true;
    Hide(pmBtn);
    Play(pm_get);
  } else if (ItemIs(goodsName, pmBtn)) {
    Hide(guoZone);
    Play(cooking);
  }
}
