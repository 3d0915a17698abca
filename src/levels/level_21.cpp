/*
 * Counts taps on four pairs of buttons, each pair sharing one canvas group. SetTitle makes the
 * tapped group visible and advances curNum; the fourth count shows pmDJ after a run of taps that
 * began at zero in Open. Taking pmDJ clears the circles, and using it plays cooking, whose end
 * passes the level.
 */
#include "levels/level_21.hpp"

#include "levelplay/menu_frame.hpp"

void Level_21::Describe(engine::TypeBuilder<Level_21>& t) {
  t.Field("hp", &Level_21::hp)
      .Field("mo", &Level_21::mo)
      .Field("gm", &Level_21::gm)
      .Field("shui", &Level_21::shui)
      .Field("hp_Btn1", &Level_21::hp_Btn1)
      .Field("hp_Btn2", &Level_21::hp_Btn2)
      .Field("mo_Btn1", &Level_21::mo_Btn1)
      .Field("mo_Btn2", &Level_21::mo_Btn2)
      .Field("gm_Btn1", &Level_21::gm_Btn1)
      .Field("gm_Btn2", &Level_21::gm_Btn2)
      .Field("shui_Btn1", &Level_21::shui_Btn1)
      .Field("shui_Btn2", &Level_21::shui_Btn2)
      .Field("pmDJ", &Level_21::pmDJ)
      .Field("cooking", &Level_21::cooking)
      .Field("ratio", &Level_21::ratio)
      .Field("curNum", &Level_21::curNum);
}
ENGINE_REGISTER_COMPONENT(Level_21);

void Level_21::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  OnClick(hp_Btn1, [this] { SetTitle(hp); });
  OnClick(hp_Btn2, [this] { SetTitle(hp); });
  OnClick(mo_Btn1, [this] { SetTitle(mo); });
  OnClick(mo_Btn2, [this] { SetTitle(mo); });
  OnClick(gm_Btn1, [this] { SetTitle(gm); });
  OnClick(gm_Btn2, [this] { SetTitle(gm); });
  OnClick(shui_Btn1, [this] { SetTitle(shui); });
  OnClick(shui_Btn2, [this] { SetTitle(shui); });
  // A handler of its own replaces TakeOnClick here because the circles must be cleared along with
  // the take.
  OnClick(pmDJ, [this] {
    AlphaZone();
    Take(pmDJ);
  });
}

void Level_21::Open() {
  LevelFrame::Open();
  curNum = 0;
  AlphaZone();
  Hide(pmDJ);
  // The menu bar may be absent, so the level opens without touching it in that case.
  if (MenuFrame* bar = MenuFrame::Instance()) bar->SetCurLevelText(false);
}

void Level_21::SetTitle(const engine::Ref<engine::CanvasGroup>& group) {
  // Every call counts, also for a difference already found: the template keeps a found one's
  // tap areas from taking another tap.
  if (group) {
    group->alpha = 1;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  // The count rises even if the group is unset. The third tap writes "3/4" and returns below; the
  // fourth writes "4/4" and goes on to the reveal.
  ++curNum;
  if (ratio) ratio->text = std::to_string(curNum) + "/" + std::to_string(kPairs);
  PlaySound(AudioSoundType::qidingqi);
  // The test is for equality, so a count past four would not repeat the reveal.
  if (curNum != kPairs) return;
  Show(pmDJ);
  BlockInput();
  PlaySound(AudioSoundType::xishou);
  // Input is reopened only if the level has not ended during the wait, so a finished level stays
  // closed to taps.
  After(kRevealSeconds, [this] {
    if (!IsOver()) OpenInput();
  });
}

// Only alpha is reset; interactable and blocksRaycasts keep the values SetTitle gave them.
void Level_21::AlphaZone() {
  for (engine::CanvasGroup* group : {hp.get(), mo.get(), gm.get(), shui.get()})
    if (group) group->alpha = 0;
}

void Level_21::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) Play(cooking);
}
