#include "levels/level_26.hpp"

#include "engine/platform/log.hpp"

void Level_26::Describe(engine::TypeBuilder<Level_26>& t) {
  t.Field("pmDJ", &Level_26::pmDJ)
      .Field("dzDJ", &Level_26::dzDJ)
      .Field("pm_dj", &Level_26::pm_dj)
      .Field("ssrBtn", &Level_26::ssrBtn)
      .Field("cooking", &Level_26::cooking)
      .Field("ssr_lose", &Level_26::ssr_lose)
      .Field("toujingList", &Level_26::toujingList)
      .Field("toujingLoseList", &Level_26::toujingLoseList)
      .Field("curNum", &Level_26::curNum);
}
ENGINE_REGISTER_COMPONENT(Level_26);

void Level_26::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(ssr_lose);
  TakeOnClick({dzDJ});
  OnClick(pmDJ, [this] {
    Take(pmDJ);
    Hide(pm_dj);
  });
  OnClick(ssrBtn, &Level_26::ClickSsr);
}

void Level_26::Open() {
  LevelFrame::Open();
  curNum = 0;
  // The first slide of each list is shown by the template; it is only remembered here.
  if (toujingList.empty() || toujingLoseList.empty())
    engine::LogWarning("Level_26: a slide list is empty, so Dad's clicks show nothing");
  curTouJing = EntryAt(toujingList, 0);
  curTouJingLose = EntryAt(toujingLoseList, 0);
}

void Level_26::ClickSsr() {
  ++curNum;
  // Past the last slide the counter keeps rising and nothing changes. The lose list is indexed
  // in step, so a shorter one stops the stepping as well.
  if (curNum > static_cast<int>(toujingList.size()) - 1 || curNum > static_cast<int>(toujingLoseList.size()) - 1)
    return;
  SetCurTouJing(toujingList[curNum]);
  SetCurTouJingLose(toujingLoseList[curNum]);
  PlaySound(AudioSoundType::delete_);
}

void Level_26::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, dzDJ)) {
    Hide(ssrBtn);
    Show(ssr_lose);
  }
}

void Level_26::Swap(GoRef& shown, const GoRef& next) {
  Hide(shown);
  shown = next;
  Show(shown);
}

LevelFrame::GoRef Level_26::EntryAt(const std::vector<GoRef>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : GoRef();
}
