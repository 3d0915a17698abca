/*
 * Resolves drops of three items, with one failure that needs two pictures at once. Dropping
 * bkDJ_bx in kaojiaZone and using hcDJ each show one of the pair and then call IsReach, which
 * plays the failing bk_kjAnim when both are active, so the order of the two drops doesn't matter.
 */
#include "levels/level_4.hpp"

void Level_4::Describe(engine::TypeBuilder<Level_4>& t) {
  t.Field("bkDJ_bx", &Level_4::bkDJ_bx)
      .Field("bkDJ_kj", &Level_4::bkDJ_kj)
      .Field("hcDJ", &Level_4::hcDJ)
      .Field("pmDJ", &Level_4::pmDJ)
      .Field("kaojiaZone", &Level_4::kaojiaZone)
      .Field("chuangtaiZone", &Level_4::chuangtaiZone)
      .Field("kj_hy", &Level_4::kj_hy)
      .Field("cooking", &Level_4::cooking)
      .Field("bk_kjAnim", &Level_4::bk_kjAnim)
      .Field("bk_ctAnim", &Level_4::bk_ctAnim);
}
ENGINE_REGISTER_COMPONENT(Level_4);

void Level_4::Init() {
  LevelFrame::Init();
  FailAtEnd(bk_kjAnim);
  PassAtEnd(cooking);
  TakeOnClick({hcDJ, bkDJ_bx, bkDJ_kj, pmDJ});
}

void Level_4::IsReach() {
  if (IsActive(kj_hy) && IsActive(bkDJ_kj)) Play(bk_kjAnim);
}

void Level_4::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, bkDJ_bx)) {
    if (ZoneIs(zoneGo, chuangtaiZone)) {
      // bk_ctAnim is moved to the zone before it plays; copying a local position lines the two up
      // only under matching parents.
      if (bk_ctAnim) bk_ctAnim->gameObject().rect().SetLocalPosition(zoneGo->rect().localPosition());
      Play(bk_ctAnim);
    } else if (ZoneIs(zoneGo, kaojiaZone)) {
      Show(bkDJ_kj);
      IsReach();
    }
  } else if (ItemIs(goodsName, hcDJ)) {
    Show(kj_hy);
    IsReach();
  } else if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  }
}
