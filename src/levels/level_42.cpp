/*
 * Runs a small state machine in which curNum is the stage, isGet records that ztAnim has finished,
 * and curZq is the entry of zqList now shown. UseGoods sets the stage and its pictures. A tap on
 * ztAnim then plays it, its end shows sw_bz, and the end of the fade on sw_bz calls AnimEndEvent,
 * which carries out the result for the current stage.
 */
#include "levels/level_42.hpp"

#include "engine/platform/log.hpp"
#include "ui/common_animation.hpp"

void Level_42::Describe(engine::TypeBuilder<Level_42>& t) {
  t.Field("d_yl", &Level_42::d_yl)
      .Field("d_dhj", &Level_42::d_dhj)
      .Field("d_ld", &Level_42::d_ld)
      .Field("d_pm", &Level_42::d_pm)
      .Field("sw_hlg", &Level_42::sw_hlg)
      .Field("sw_ma", &Level_42::sw_ma)
      .Field("sw_she", &Level_42::sw_she)
      .Field("sw_bz", &Level_42::sw_bz)
      .Field("sw_hj", &Level_42::sw_hj)
      .Field("cookAnim", &Level_42::cookAnim)
      .Field("hlgsAnim", &Level_42::hlgsAnim)
      .Field("ztAnim", &Level_42::ztAnim)
      .Field("ztList", &Level_42::ztList)
      .Field("zqList", &Level_42::zqList)
      .Field("curNum", &Level_42::curNum)
      .Field("isGet", &Level_42::isGet);
}
ENGINE_REGISTER_COMPONENT(Level_42);

void Level_42::Init() {
  LevelFrame::Init();
  PassAtEnd(cookAnim, kOverDelay, [this] { return IsActive(sw_hlg); });
  FailAtEnd(hlgsAnim);
  TakeOnClick({d_yl, d_dhj, d_ld, d_pm});
  OnClick(hlgsAnim, [this] { Play(hlgsAnim); });
  OnClick(ztAnim, [this] { ClickZt(); });
  OnEnd(ztAnim, [this] {
    Show(sw_bz);
    isGet = true;
  });
  OnAlphaEnd(Fade(sw_bz.get()), [this] { AnimEndEvent(); });
}

// Stages 0 and 3 ignore isGet. In stage 1 the first tap finds it false and plays ztAnim, whose end
// sets it true; later taps then do nothing until UseGoods clears it.
void Level_42::ClickZt() {
  // Once the hat has answered stage 1 or 2, it has nothing more to give until the next item.
  if (!((curNum == 1 || curNum == 2) && isGet)) Play(ztAnim);
}

// curNum is read when the fade ends, not when ztAnim was tapped, so an item used in between
// changes the result.
void Level_42::AnimEndEvent() {
  switch (curNum) {
    case 0:
      Show(sw_ma);
      OverFrame(false, kOverDelay, false);
      break;
    case 1: Show(d_ld); break;
    case 2: Show(d_pm); break;
    case 3:
      Show(sw_she);
      OverFrame(false, kOverDelay, false);
      break;
    default: break;
  }
}

// The old entry is hidden before the new one is looked at, so passing null leaves no current
// entry.
void Level_42::SetCurZq(engine::GameObject* zq) {
  if (curZq) curZq->SetActive(false);
  curZq = engine::Ref<engine::GameObject>(zq);
  if (curZq) curZq->SetActive(true);
}

engine::GameObject* Level_42::Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int n,
                                    const char* listName) const {
  // The sign is tested before the cast, since a negative n would turn into a huge unsigned index.
  // Stage 3 needs a list of at least four entries.
  if (n >= 0 && static_cast<std::size_t>(n) < list.size() && list[n]) return list[n].get();
  engine::LogError("Level_42: " + std::string(listName) + " has no entry " + std::to_string(n));
  return nullptr;
}

CommonAnimation* Level_42::Fade(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* fade = go->GetComponent<CommonAnimation>();
  if (!fade) engine::LogError("Level_42: '" + go->name() + "' has no fade, so its stage never ends");
  return fade;
}

void Level_42::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, d_pm)) {
    Play(cookAnim);
  } else if (ItemIs(goodsName, d_ld)) {
    AddItem(kFruitGoods);
  } else if (ItemIs(goodsName, d_yl)) {
    // isGet needs no reset here, because ClickZt lets it block taps in stages 1 and 2 only.
    curNum = 3;
    if (engine::GameObject* entry = Entry(ztList, 3, "ztList")) entry->SetActive(true);
    SetCurZq(Entry(zqList, curNum, "zqList"));
  } else if (ItemIs(goodsName, d_dhj)) {
    curNum = 1;
    isGet = false;
    Show(sw_hj);
    if (engine::GameObject* entry = Entry(ztList, 1, "ztList")) {
      entry->SetActive(true);
      OnAlphaEnd(Fade(entry), [this] { Hide(sw_hj); });
    }
    SetCurZq(Entry(zqList, curNum, "zqList"));
  } else if (goodsName == kFruitGoods && ZoneIs(zoneGo, kWaterZone)) {
    Show(sw_hlg);
  } else if (goodsName == kFruitGoods) {
    curNum = 2;
    isGet = false;
    if (engine::GameObject* entry = Entry(ztList, 2, "ztList")) {
      entry->SetActive(true);
      OnAlphaEnd(Fade(entry), [this] { PutBack(kFruitGoods); });
    }
    SetCurZq(Entry(zqList, curNum, "zqList"));
  }
}
