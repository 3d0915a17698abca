/*
 * The net brings in the noodles by way of pm_get, and cooking them passes the level. The shell is
 * a side route: ClickBk adds it as an item and hooks the pick-up callback, and using it sets
 * isCollect, which the pass function reads.
 */
#include "levels/level_15.hpp"

#include "levelplay/menu_frame.hpp"

void Level_15::Describe(engine::TypeBuilder<Level_15>& t) {
  t.Field("dbkBtn", &Level_15::dbkBtn)
      .Field("ywDJ", &Level_15::ywDJ)
      .Field("pmDJ", &Level_15::pmDJ)
      .Field("bkDJ", &Level_15::bkDJ)
      .Field("bkDJ1", &Level_15::bkDJ1)
      .Field("mry", &Level_15::mry)
      .Field("mry_bk", &Level_15::mry_bk)
      .Field("mry_wb", &Level_15::mry_wb)
      .Field("mry_haixiu", &Level_15::mry_haixiu)
      .Field("cooking", &Level_15::cooking)
      .Field("mry_sw", &Level_15::mry_sw)
      .Field("pm_get", &Level_15::pm_get)
      .Field("isCollect", &Level_15::isCollect);
}
ENGINE_REGISTER_COMPONENT(Level_15);

void Level_15::Init() {
  LevelFrame::Init();
  FailAtEnd(mry_sw);
  PassAtEnd(cooking, 0.5f, [this] { return isCollect; });
  // UseGoods hides the floating noodles before this clip, and they become an item when it ends.
  OnEnd(pm_get, [this] { Take(pmDJ); });
  TakeOnClick({ywDJ});
  OnClick(mry_wb, &Level_15::ClickWb);
  OnClick(mry_bk, &Level_15::ClickBk);
}

void Level_15::ClickWb() {
  Hide(mry);
  // The end of this clip fails the level.
  Show(mry_sw);
}

void Level_15::ClickBk() {
  Hide(mry);
  Show(mry_haixiu);
  // The bar keeps this for the rest of the level; the next level's bar starts without it, and
  // being bound to this level it is skipped once the level has gone.
  if (MenuFrame* bar = MenuFrame::Instance()) bar->getCallBack = CallBack::Method(this, &Level_15::OnPickUpConfirmed);
  // Comes after the callback is set, so a confirmation that follows finds it in place.
  AddItem(kShellGoods);
  PlaySound(AudioSoundType::mry_a);
}

// A later confirmation for another item runs this again, which just sets the same false value.
void Level_15::OnPickUpConfirmed() { After(0.5f, &Level_15::TakeShellFromHand); }

void Level_15::TakeShellFromHand() {
  if (dbkBtn) dbkBtn->SetValue(false);
}

void Level_15::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, ywDJ)) {
    Hide(pmDJ);
    Show(pm_get);
  } else if (goodsName == kShellGoods) {
    isCollect = true;
    Show(bkDJ);
    Show(bkDJ1);
    PlaySound(AudioSoundType::luoshui);
  } else if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  }
}
