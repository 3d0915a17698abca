#include "levels/level_39.hpp"

#include "ui/common_animation.hpp"

void Level_39::Describe(engine::TypeBuilder<Level_39>& t) {
  t.Field("d_lyg", &Level_39::d_lyg)
      .Field("d_lyq", &Level_39::d_lyq)
      .Field("d_hg", &Level_39::d_hg)
      .Field("sw_lyg", &Level_39::sw_lyg)
      .Field("d_pm", &Level_39::d_pm)
      .Field("lygAnim", &Level_39::lygAnim)
      .Field("lyqAnim", &Level_39::lyqAnim)
      .Field("hgAnim", &Level_39::hgAnim)
      .Field("cookAnim", &Level_39::cookAnim);
}
ENGINE_REGISTER_COMPONENT(Level_39);

void Level_39::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim);
  FailAtEnd(hgAnim);
  OnEnd(lyqAnim, [this] { StopClicks(sw_lyg); });
  // The packet drifts on its own from the moment the level opens; reaching the end of the
  // stream loses it.
  if (auto* drift = d_pm ? d_pm->GetComponent<CommonAnimation>() : nullptr) {
    drift->pointEndAction = CallBack::Bind(this, [this] {
      OverFrame(false, kOverDelay, false);
      Hide(d_pm);
    });
  }
  TakeOnClick({d_lyg, sw_lyg, d_pm});
}

void Level_39::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_lyg) && ZoneIs(zoneGo, kBankZone)) {
    Show(sw_lyg);
  } else if (ItemIs(goodsName, d_lyg)) {
    // What the net brings up is decided now, by whether the turtle swims there at this drop.
    const bool turtle = IsActive(d_hg);
    OnEnd(lygAnim, [this, turtle] {
      Take(turtle ? d_hg : d_lyq);
      PutBack(d_lyg);
    });
    Play(lygAnim);
  } else if (ItemIs(goodsName, d_hg)) {
    Play(hgAnim);
  } else if (ItemIs(goodsName, d_lyq)) {
    Play(lyqAnim);
  } else if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  }
}
