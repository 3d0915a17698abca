#pragma once
// Level 26: slide night in the living room. Dad clicks through the holiday slides on the screen,
// and a giant noodle cup stands in every picture: the cup itself sits on the projector, in front
// of the lens. Tickling Dad with the feather duster makes him sneeze the projector off its table.

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_26 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> dzDJ;
  engine::Ref<engine::GameObject> pm_dj;  // the cup's picture thrown on the screen
  engine::Ref<engine::GameObject> ssrBtn;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> ssr_lose;
  // Parallel lists: the slides on the screen, and the same slides as the sneeze leaves them.
  std::vector<engine::Ref<engine::GameObject>> toujingList;
  std::vector<engine::Ref<engine::GameObject>> toujingLoseList;
  int curNum = 0;

  static void Describe(engine::TypeBuilder<Level_26>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickSsr();

  engine::GameObject* CurTouJing() const { return curTouJing.get(); }
  engine::GameObject* CurTouJingLose() const { return curTouJingLose.get(); }
  // Hide the entry shown now, then show and keep `go` (nothing is kept for an empty entry).
  void SetCurTouJing(const GoRef& go) { Swap(curTouJing, go); }
  void SetCurTouJingLose(const GoRef& go) { Swap(curTouJingLose, go); }

 private:
  static void Swap(GoRef& shown, const GoRef& next);
  // The entry of `list` at `index`, or an empty one past its end.
  static GoRef EntryAt(const std::vector<GoRef>& list, int index);

  GoRef curTouJing;
  GoRef curTouJingLose;
};
