/*
 * Uses ma_yun as the switch between taking kjDJ and being caught for it. Using wzDJ on zlZone
 * shows ma_yun, after which a tap takes kjDJ, and using that sets isCollect for the pass. Without
 * it the tap fails through ma_lose or ma_lose1, depending on the lamp.
 */
#include "levels/level_25.hpp"

void Level_25::Describe(engine::TypeBuilder<Level_25>& t) {
  t.Field("kaoji", &Level_25::kaoji)
      .Field("kaoji1", &Level_25::kaoji1)
      .Field("wz_dj", &Level_25::wz_dj)
      .Field("zhuoziBtn", &Level_25::zhuoziBtn)
      .Field("pmDJ", &Level_25::pmDJ)
      .Field("wzDJ", &Level_25::wzDJ)
      .Field("kjDJ", &Level_25::kjDJ)
      .Field("meiZone", &Level_25::meiZone)
      .Field("zlZone", &Level_25::zlZone)
      .Field("cooking", &Level_25::cooking)
      .Field("mei_lose", &Level_25::mei_lose)
      .Field("mei_run", &Level_25::mei_run)
      .Field("ma_lose", &Level_25::ma_lose)
      .Field("ma_lose1", &Level_25::ma_lose1)
      .Field("ma_yun", &Level_25::ma_yun)
      .Field("isCollect", &Level_25::isCollect);
}
ENGINE_REGISTER_COMPONENT(Level_25);

void Level_25::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking, 0.5f, [this] { return isCollect; });
  FailAtEnd(mei_lose);
  FailAtEnd(ma_lose);
  FailAtEnd(ma_lose1);
  TakeOnClick({pmDJ});
  TakeOnClick({wzDJ});
  TakeOnClick({wz_dj});
  OnClick(kjDJ, &Level_25::ClickKaoJi);
}

void Level_25::Open() {
  LevelFrame::Open();
  // Cleared on each opening so that an earlier run's chicken does not count for this one.
  isCollect = false;
}

void Level_25::ClickKaoJi() {
  if (IsActive(ma_yun)) {
    Take(kjDJ);
    return;
  }
  // The lamp goes with the grab; which way it was switched decides how Mum catches him.
  const bool lampOn = zhuoziBtn && zhuoziBtn->isTrue;
  // The lamp's state is read before its object is hidden; an unset zhuoziBtn counts as off and
  // leads to ma_lose1.
  if (zhuoziBtn) Hide(GoRef(&zhuoziBtn->gameObject()));
  if (lampOn) Show(ma_lose);
  else Show(ma_lose1);
}

void Level_25::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, wzDJ)) {
    if (ZoneIs(zoneGo, meiZone)) {
      Hide(meiZone);
      Show(mei_run);
    } else if (ZoneIs(zoneGo, zlZone)) {
      // The suffix is added to the current name, so a zone called "zl" becomes "zlun" and code
      // looking for the old name no longer finds it.
      if (zlZone) zlZone->SetName(zlZone->name() + "un");
      if (zhuoziBtn) Hide(GoRef(&zhuoziBtn->gameObject()));
      Show(ma_yun);
    }
  } else if (ItemIs(goodsName, kjDJ)) {
    // Set when the item is used, ahead of the end of cooking, where the pass condition needs it.
    isCollect = true;
    Show(kaoji);
    Show(kaoji1);
  }
}
