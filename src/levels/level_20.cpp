/*
 * Combines item use with two timers around the crab, pxDJ. Open clears isCollect and schedules the
 * crab; a tap on it leads to a timed failure, while nzDJ turns it into an item that sets isCollect
 * when used. The end of cooking passes, with that flag choosing the kind of pass.
 */
#include "levels/level_20.hpp"

#include "timing/set_timeout.hpp"
#include "ui/common_animation.hpp"

void Level_20::Describe(engine::TypeBuilder<Level_20>& t) {
  t.Field("pmDJ", &Level_20::pmDJ)
      .Field("tgDJ", &Level_20::tgDJ)
      .Field("nzDJ", &Level_20::nzDJ)
      .Field("czDJ", &Level_20::czDJ)
      .Field("pxDJ", &Level_20::pxDJ)
      .Field("mmZone", &Level_20::mmZone)
      .Field("sw_sb", &Level_20::sw_sb)
      .Field("sw_sb1", &Level_20::sw_sb1)
      .Field("sw_px", &Level_20::sw_px)
      .Field("sw_px1", &Level_20::sw_px1)
      .Field("px_zoudong", &Level_20::px_zoudong)
      .Field("px_gongji", &Level_20::px_gongji)
      .Field("cooking", &Level_20::cooking)
      .Field("px_jiaShou", &Level_20::px_jiaShou)
      .Field("mm_tg", &Level_20::mm_tg)
      .Field("mm_daku", &Level_20::mm_daku)
      .Field("isCollect", &Level_20::isCollect);
}
ENGINE_REGISTER_COMPONENT(Level_20);

void Level_20::Init() {
  LevelFrame::Init();
  // The lambda reads isCollect when it is called, not during Init, so a crab added later in play
  // still counts.
  PassAtEnd(cooking, 0.5f, [this] { return isCollect; });
  FailAtEnd(mm_daku);
  FailAtEnd(px_jiaShou);
  TakeOnClick({pmDJ, tgDJ, nzDJ, czDJ});
  OnClick(pxDJ, &Level_20::ClickPangXie);
}

void Level_20::Open() {
  LevelFrame::Open();
  isCollect = false;
  After(kCrabOutSeconds, [this] { Show(pxDJ); });
}

void Level_20::Close() {
  LevelFrame::Close();
  SetTimeout::RemoveAll();
}

void Level_20::ClickPangXie() {
  // Pausing the walk keeps the crab's position fixed until the pinch reads it.
  if (auto* walk = pxDJ ? pxDJ->GetComponent<CommonAnimation>() : nullptr) walk->isPause = true;
  Show(px_gongji);
  Hide(px_zoudong);
  // Closed input keeps a second tap from scheduling another pinch during the wait.
  BlockInput();
  After(kPinchSeconds, [this] {
    Hide(pxDJ);
    // Picks the side by the sign of local x: at -120 the pinch is turned 180 degrees about y, at
    // 80 it keeps its own facing. Zero counts as the left side.
    if (pxDJ && px_jiaShou && pxDJ->rect().localPosition().x <= 0)
      px_jiaShou->gameObject().rect().localEulerAngles = {0, 180, 0};
    Show(px_jiaShou);
  });
}

void Level_20::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, nzDJ)) {
    Take(pxDJ);
  } else if (ItemIs(goodsName, tgDJ)) {
    Hide(mmZone);
    Show(mm_tg);
  } else if (ItemIs(goodsName, czDJ)) {
    Hide(sw_sb);
    Show(sw_sb1);
    // An active mm_tg means tgDJ was used earlier; hiding mm_tg elsewhere would make czDJ fail the
    // level again.
    if (!IsActive(mm_tg)) {
      Hide(mmZone);
      Show(mm_daku);
    }
  } else if (ItemIs(goodsName, pxDJ)) {
    isCollect = true;
    Show(sw_px);
    Show(sw_px1);
  }
}
