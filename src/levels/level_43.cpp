/*
 * Runs a four-piece placement puzzle. UseGoods hands each quarter to Place, which keeps two flags
 * for it: laid at all, and laid on its own zone. Once all four are laid, mfzAnim plays. A change
 * of sw_dyg makes CheckPlacement read the other four flags: it shows d_pm, to be taken and cooked
 * for the pass, or ends the level as failed.
 */
#include "levels/level_43.hpp"

void Level_43::Describe(engine::TypeBuilder<Level_43>& t) {
  t.Field("d_pm1", &Level_43::d_pm1)
      .Field("d_pm2", &Level_43::d_pm2)
      .Field("d_pm3", &Level_43::d_pm3)
      .Field("d_pm4", &Level_43::d_pm4)
      .Field("d_pm", &Level_43::d_pm)
      .Field("sw_shi", &Level_43::sw_shi)
      .Field("sw_dyg", &Level_43::sw_dyg)
      .Field("cookAnim", &Level_43::cookAnim)
      .Field("maAnim", &Level_43::maAnim)
      .Field("maAnim1", &Level_43::maAnim1)
      .Field("maAnim2", &Level_43::maAnim2)
      .Field("maAnim3", &Level_43::maAnim3)
      .Field("maAnim4", &Level_43::maAnim4)
      .Field("mfzAnim", &Level_43::mfzAnim)
      .Field("isBe1", &Level_43::isBe1)
      .Field("isBe2", &Level_43::isBe2)
      .Field("isBe3", &Level_43::isBe3)
      .Field("isBe4", &Level_43::isBe4)
      .Field("isPass1", &Level_43::isPass1)
      .Field("isPass2", &Level_43::isPass2)
      .Field("isPass3", &Level_43::isPass3)
      .Field("isPass4", &Level_43::isPass4);
}
ENGINE_REGISTER_COMPONENT(Level_43);

void Level_43::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  for (const AnimRef* candle : {&maAnim, &maAnim1, &maAnim2, &maAnim3, &maAnim4}) FailAtEnd(*candle);
  TakeOnClick({d_pm, d_pm1, d_pm2, d_pm3, d_pm4});
  // The new value is ignored, so switching on and switching off both run the check.
  if (sw_dyg) sw_dyg->onValueChange = CallBack1<bool>::Bind(this, [this](bool) { CheckPlacement(); });
}

void Level_43::CheckPlacement() {
  if (isPass1 && isPass2 && isPass3 && isPass4) {
    Show(d_pm);
  } else {
    Show(sw_shi);
    OverFrame(false, 1.5f, false);
  }
}

void Level_43::Place(const engine::Ref<engine::GameObject>& piece, engine::GameObject* zoneGo, const char* ownZone,
                     bool& isBe, bool& isPass) {
  Show(piece);
  if (piece && zoneGo) {
    // The parent goes first, since the local position set next is measured from it.
    piece->SetParent(zoneGo, false);
    piece->rect().SetLocalPosition({0, kPlacedY, 0});
  }
  // Rewritten on each drop, so a later drop on another rune takes the pass away: d_pm1 on sw43_yg2
  // gives isPass1 false but isBe1 true.
  isPass = ZoneIs(zoneGo, ownZone);
  isBe = true;
  // Looks only at the laid flags, so the circle also lights with quarters on wrong runes and gives
  // no hint.
  if (isBe1 && isBe2 && isBe3 && isBe4) Play(mfzAnim);
}

void Level_43::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_pm)) Play(cookAnim);
  else if (ItemIs(goodsName, d_pm1)) Place(d_pm1, zoneGo, "sw43_yg1", isBe1, isPass1);
  else if (ItemIs(goodsName, d_pm2)) Place(d_pm2, zoneGo, "sw43_yg2", isBe2, isPass2);
  else if (ItemIs(goodsName, d_pm3)) Place(d_pm3, zoneGo, "sw43_yg3", isBe3, isPass3);
  else if (ItemIs(goodsName, d_pm4)) Place(d_pm4, zoneGo, "sw43_yg4", isBe4, isPass4);
}
