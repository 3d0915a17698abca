#include "levels/level_27.hpp"

void Level_27::Describe(engine::TypeBuilder<Level_27>& t) {
  t.Field("pmDJ", &Level_27::pmDJ)
      .Field("stDJ", &Level_27::stDJ)
      .Field("dcfDj", &Level_27::dcfDj)
      .Field("tzDJ", &Level_27::tzDJ)
      .Field("xiaomao", &Level_27::xiaomao)
      .Field("cooking", &Level_27::cooking)
      .Field("jump_ez", &Level_27::jump_ez)
      .Field("xm_st", &Level_27::xm_st)
      .Field("xm_tz", &Level_27::xm_tz)
      .Field("xm_dcf", &Level_27::xm_dcf)
      .Field("tz_pm", &Level_27::tz_pm);
}
ENGINE_REGISTER_COMPONENT(Level_27);

void Level_27::Init() {
  LevelFrame::Init();
  FailAtEnd(xm_st);
  FailAtEnd(xm_tz);
  PassAtEnd(cooking);
  OnEnd(jump_ez, [this] { Hide(jump_ez); });
  OnEnd(tz_pm, [this] { Take(pmDJ); });
  TakeOnClick({stDJ});
  TakeOnClick({tzDJ});
  TakeOnClick({dcfDj});
  // Played rather than shown: the jump hides itself at its end, and a shown animation that has
  // ended once would come back frozen on its last pose and never end again. Players try the
  // jump more than once.
  OnClick(pmDJ, [this] { Play(jump_ez); });
  OnClick(xiaomao, [this] { Play(jump_ez); });
}

void Level_27::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, stDJ)) {
    Hide(xiaomao);
    Show(xm_st);
  } else if (ItemIs(goodsName, tzDJ)) {
    if (IsActive(xiaomao)) {
      Hide(xiaomao);
      Show(xm_tz);
    } else {
      Show(tz_pm);
    }
  } else if (ItemIs(goodsName, dcfDj)) {
    Hide(xiaomao);
    Show(xm_dcf);
  }
}
