/*
 * Runs a fixed-order fire puzzle as a small state machine. The state is yf, the object showing the
 * fire laid so far: empty, then yf1, yf2 and yf3, as d_yq, d_sz and d_sd are used in turn, after
 * which d_sj completes it. Step checks the order, and its completion moves the state on when
 * bzAnim ends.
 */
#include "levels/level_46.hpp"


void Level_46::Describe(engine::TypeBuilder<Level_46>& t) {
  t.Field("d_yq", &Level_46::d_yq)
      .Field("d_sz", &Level_46::d_sz)
      .Field("d_sd", &Level_46::d_sd)
      .Field("d_sj", &Level_46::d_sj)
      .Field("sw_guo", &Level_46::sw_guo)
      .Field("sw_pm", &Level_46::sw_pm)
      .Field("sw_tsz", &Level_46::sw_tsz)
      .Field("sw_bq", &Level_46::sw_bq)
      .Field("sw_mei", &Level_46::sw_mei)
      .Field("yf1", &Level_46::yf1)
      .Field("yf2", &Level_46::yf2)
      .Field("yf3", &Level_46::yf3)
      .Field("sw_yq", &Level_46::sw_yq)
      .Field("sw_sz", &Level_46::sw_sz)
      .Field("sw_sd", &Level_46::sw_sd)
      .Field("sw_sj", &Level_46::sw_sj)
      .Field("boomComAnim", &Level_46::boomComAnim)
      .Field("cookAnim", &Level_46::cookAnim)
      .Field("bzAnim", &Level_46::bzAnim);
}
ENGINE_REGISTER_COMPONENT(Level_46);

void Level_46::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  // Replaced by the step's completion at the first piece that catches.
  FailAtEnd(bzAnim);
  TakeOnClick({d_sj, d_sd, d_sz, d_yq});
  OnClick(sw_guo, [this] {
    AddItem(kPotGoods);
    Hide(sw_guo);
  });
}

void Level_46::ShowInstead(engine::Ref<engine::GameObject>& held, const engine::Ref<engine::GameObject>& x) {
  // The old object must be hidden before held is overwritten, or nothing here would still refer to
  // it and it would stay on screen. On the first call held is empty.
  Hide(held);
  held = x;
  Show(held);
}

void Level_46::Shibai() {
  Show(sw_bq);
  OverFrame(false, 1, false);
}

void Level_46::Step(const engine::Ref<engine::GameObject>& piece, const engine::Ref<engine::GameObject>& required,
                    Handler completion) {
  // The piece is shown before the order is checked, so a wrong one is also seen in the firebox.
  SetSw_tx(piece);
  // Compares object identity: d_sd needs yf to be yf2, so using it while yf is still yf1 fails.
  // The state moves only at the end of the puff, so a next piece used earlier fails too.
  if (yf.get() != required.get()) {
    Shibai();
    return;
  }
  // One bzAnim serves all four pieces, so its end handler is set anew before each play.
  OnEnd(bzAnim, std::move(completion));
  Play(bzAnim);
}

void Level_46::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  // The item that cooks is whatever sw_pm is called now.
  if (sw_pm && goodsName == sw_pm->name()) {
    Play(cookAnim);
  } else if (goodsName == kPotGoods && ZoneIs(zoneGo, "sw46_gz")) {
    Show(sw_guo);
  } else if (goodsName == kPotGoods && ZoneIs(zoneGo, "sw46_th")) {
    Show(sw_tsz);
    // The pot is handed back after the tap, so it can still be carried to the stove.
    PutBack(kPotGoods);
  } else if (goodsName == kPotGoods) {
    // Anywhere else the pot is simply gone.
  } else if (ItemIs(goodsName, d_sj)) {
    Step(sw_sj, yf3, [this] {
      Hide(sw_mei);
      OnAlphaEnd(boomComAnim, [this] { AddItem(kNoodlesGoods); });
    });
  } else if (ItemIs(goodsName, d_sd)) {
    Step(sw_sd, yf2, [this] {
      SetYf(yf3);
      Hide(sw_tx);
    });
  } else if (ItemIs(goodsName, d_sz)) {
    Step(sw_sz, yf1, [this] {
      SetYf(yf2);
      Hide(sw_tx);
    });
  } else if (ItemIs(goodsName, d_yq)) {
    // A null requirement matches only an empty yf, which makes this the first piece.
    Step(sw_yq, nullptr, [this] {
      SetYf(yf1);
      Hide(sw_tx);
    });
  }
}
