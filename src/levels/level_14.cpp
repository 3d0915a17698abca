/*
 * ClickPm picks one of three clips from two facts, whether the ladder and the bird are active, and
 * UseGoods changes both. The worm's clip opens and closes its own catching time through events.
 */
#include "levels/level_14.hpp"

void Level_14::Describe(engine::TypeBuilder<Level_14>& t) {
  t.Field("pmDJ", &Level_14::pmDJ)
      .Field("tiziDJ", &Level_14::tiziDJ)
      .Field("tizi", &Level_14::tizi)
      .Field("niaocao_niao", &Level_14::niaocao_niao)
      .Field("cooking", &Level_14::cooking)
      .Field("jump", &Level_14::jump)
      .Field("chongDJ", &Level_14::chongDJ)
      .Field("chong", &Level_14::chong)
      .Field("tiziLose", &Level_14::tiziLose)
      .Field("tiziWin", &Level_14::tiziWin);
}
ENGINE_REGISTER_COMPONENT(Level_14);

// An unset clip gives an empty reference, which avoids reaching through a null one.
Level_14::GoRef Level_14::Worm() const { return chongDJ ? GoRef(&chongDJ->gameObject()) : GoRef(); }

void Level_14::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  OnEvent(tiziLose, 1, [this] { Hide(niaocao_niao); });
  FailAtEnd(tiziLose);
  // The climb itself hands over the noodles, so they become an item when the clip ends, not at the
  // tap.
  OnEnd(tiziWin, [this] { Take(pmDJ); });
  // The worm's clip loops, so these two run on every round: the worm can be caught while it is out.
  OnEvent(chongDJ, 1, [this] { TakeOnClick({Worm()}); });
  OnEvent(chongDJ, 2, [this] { StopClicks(Worm()); });
  OnClick(pmDJ, &Level_14::ClickPm);
  TakeOnClick({tiziDJ});
}

void Level_14::ClickPm() {
  // The ladder is tested first: with the bird gone but no ladder, the boy still just jumps.
  if (!IsActive(tizi)) Show(jump);
  else if (IsActive(niaocao_niao)) Show(tiziLose);
  else Show(tiziWin);
}

void Level_14::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, tiziDJ)) {
    Show(tizi);
  } else if (ItemIs(goodsName, Worm())) {
    // Hiding the bird is what turns the next climb from tiziLose to tiziWin.
    Hide(niaocao_niao);
    Show(chong);
  }
}
