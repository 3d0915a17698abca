/*
 * Makes the result of one item, qbDJ, depend on the zone it is used on. On baZone it plays
 * ba_piping and fails; on maZone it starts ma_qifen, whose end moves the view and plays ba_taopao.
 * The end of cooking passes.
 */
#include "levels/level_22.hpp"

void Level_22::Describe(engine::TypeBuilder<Level_22>& t) {
  t.Field("pmDJ", &Level_22::pmDJ)
      .Field("qbDJ", &Level_22::qbDJ)
      .Field("anGeBtn", &Level_22::anGeBtn)
      .Field("maZone", &Level_22::maZone)
      .Field("baZone", &Level_22::baZone)
      .Field("cooking", &Level_22::cooking)
      .Field("ba_piping", &Level_22::ba_piping)
      .Field("ma_qifen", &Level_22::ma_qifen)
      .Field("ba_taopao", &Level_22::ba_taopao);
}
ENGINE_REGISTER_COMPONENT(Level_22);

void Level_22::Init() {
  LevelFrame::Init();
  moveAction = CallBack::Bind(this, [this] { Show(anGeBtn); });
  FailAtEnd(ba_piping);
  PassAtEnd(cooking);
  // baZone is hidden before ba_taopao appears, so Dad is not seen standing and fleeing at once.
  OnEnd(ma_qifen, [this] {
    MoveBack(false);
    Hide(baZone);
    Show(ba_taopao);
  });
  OnEnd(ba_taopao, [this] { Hide(ba_taopao); });
  TakeOnClick({pmDJ});
  TakeOnClick({qbDJ});
}

// Using qbDJ anywhere but on these two zones matches no branch and changes nothing.
void Level_22::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, qbDJ) && ZoneIs(zoneGo, maZone)) {
    Hide(maZone);
    Show(ma_qifen);
  } else if (ItemIs(goodsName, qbDJ) && ZoneIs(zoneGo, baZone)) {
    Hide(baZone);
    Show(ba_piping);
  }
}
