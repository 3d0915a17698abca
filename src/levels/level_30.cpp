/*
 * Runs two strands: cooking the noodles, with or without the carrot, and carrying the saucepan
 * between zones. The pan changes between the kPot and kFullPot items as animations end, and the
 * zone it is used on selects the next animation. Once hsAnim has played, the click handlers on the
 * carrot and noodles are rewired, so that grabbing at them can play a failing animation.
 */
#include "levels/level_30.hpp"


void Level_30::Describe(engine::TypeBuilder<Level_30>& t) {
  t.Field("d_hlb", &Level_30::d_hlb)
      .Field("sw_guo", &Level_30::sw_guo)
      .Field("sw_shui", &Level_30::sw_shui)
      .Field("sw_hlb", &Level_30::sw_hlb)
      .Field("sw_hlb1", &Level_30::sw_hlb1)
      .Field("sw_pm", &Level_30::sw_pm)
      .Field("sw_pm1", &Level_30::sw_pm1)
      .Field("cookAnim", &Level_30::cookAnim)
      .Field("sltAnim", &Level_30::sltAnim)
      .Field("xlAnim", &Level_30::xlAnim)
      .Field("jjAnim", &Level_30::jjAnim)
      .Field("hsAnim", &Level_30::hsAnim)
      .Field("xlsnAnim", &Level_30::xlsnAnim)
      .Field("hssnAnim", &Level_30::hssnAnim)
      .Field("hlbAnim", &Level_30::hlbAnim)
      .Field("pmAnim", &Level_30::pmAnim)
      .Field("pmList", &Level_30::pmList);
}
ENGINE_REGISTER_COMPONENT(Level_30);

void Level_30::Init() {
  LevelFrame::Init();
  // The carrot in the pot when the noodles are done is the collected bowl.
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_hlb); });
  FailAtEnd(hlbAnim);
  FailAtEnd(pmAnim);
  OnEnd(sltAnim, [this] { AddItem(kFullPot); });
  OnEnd(jjAnim, [this] { PutBack(kFullPot); });
  OnEnd(xlAnim, [this] {
    // Read when hsAnim ends, so order matters: kSister before kDad leads to xlsnAnim, kDad first
    // leads to hssnAnim.
    isUse = true;
    PutBack(kPot);
  });
  // The empty pan comes back on the animation's event 1, separately from the end handler below.
  OnEvent(hsAnim, 1, [this] { PutBack(kPot); });
  OnEnd(hsAnim, [this] {
    if (isUse) Play(xlsnAnim);
    else Play(hssnAnim);
    StopClicks(d_hlb);
  });
  OnEnd(xlsnAnim, [this] {
    OnClick(sw_pm1, [this] { Play(pmAnim); });
    OnClick(d_hlb, [this] {
      if (isUse) Play(hlbAnim);
      else Take(d_hlb);
    });
  });
  OnEnd(hssnAnim, [this] {
    OnClick(sw_hlb1, [this] { Play(hlbAnim); });
    OnClick(sw_pm, [this] { Play(pmAnim); });
  });
  OnClick(sw_guo, [this] {
    Hide(sw_guo);
    AddItem(kPot);
  });
  OnClick(d_hlb, [this] {
    if (IsActive(xlsnAnim)) Play(hlbAnim);
    else Take(d_hlb);
  });
  for (const auto& pm : pmList) OnClick(pm, &Level_30::TakeNoodles);
}

void Level_30::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (goodsName == kNoodles) {
    Play(cookAnim);
  } else if (goodsName == kPot) {
    if (ZoneIs(zoneGo, kPotStand)) Show(sw_guo);
    else if (ZoneIs(zoneGo, kTap)) Play(sltAnim);
  } else if (goodsName == kFullPot) {
    if (ZoneIs(zoneGo, kPotStand)) {
      Show(sw_guo);
      Show(sw_shui);
      // A click on sw_guo hides it and hands out kPot, so leaving it clickable would turn the
      // filled pan back into an empty one.
      StopClicks(sw_guo);
    } else if (ZoneIs(zoneGo, kSister)) {
      Play(xlAnim);
    } else if (ZoneIs(zoneGo, kCat)) {
      Play(jjAnim);
    } else if (ZoneIs(zoneGo, kDad)) {
      Play(hsAnim);
    }
  } else if (ItemIs(goodsName, d_hlb)) {
    Show(sw_hlb);
  }
}

void Level_30::TakeNoodles() {
  // Whichever entry was clicked, the whole list disappears and a single kNoodles item is added.
  // The dream pictures sw_pm and sw_pm1 go too, and with them the clicks that play pmAnim.
  for (const auto& pm : pmList) Hide(pm);
  Hide(sw_pm);
  Hide(sw_pm1);
  AddItem(kNoodles);
}
