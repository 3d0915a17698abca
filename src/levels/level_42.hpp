#pragma once
// Level 42: the magician's top hat. Whatever is put on the hat's plate, a tap on the hat with its
// puff of smoke turns it into something else: the lighter into a ladder, the dragon fruit (which
// the hat gives back) into the noodle packet, the drink into a snake; an empty hat only brings
// Mum, cross at the mess. The ladder reaches the dragon fruit on the cactus, and the fruit
// washed in the basin makes the noodles dragon-fruit noodles. Never touch the cactus.

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class CommonAnimation;

class Level_42 : public LevelFrame {
 public:
  // The dragon fruit, added by name when the ladder picks it.
  static constexpr const char* kFruitGoods = "d42_hlg";
  // The basin of water where the fruit is washed.
  static constexpr const char* kWaterZone = "sw_shui";

  engine::Ref<engine::GameObject> d_yl;
  engine::Ref<engine::GameObject> d_dhj;
  engine::Ref<engine::GameObject> d_ld;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_hlg;
  engine::Ref<engine::GameObject> sw_ma;
  engine::Ref<engine::GameObject> sw_she;
  engine::Ref<engine::GameObject> sw_bz;  // carries the puff's fade
  engine::Ref<engine::GameObject> sw_hj;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> hlgsAnim;
  engine::Ref<MyAnimEvent> ztAnim;
  std::vector<engine::Ref<engine::GameObject>> ztList;  // each carries a fade
  std::vector<engine::Ref<engine::GameObject>> zqList;
  int curNum = 0;
  bool isGet = false;

  static void Describe(engine::TypeBuilder<Level_42>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // The zqList entry shown now: setting it hides the one shown before.
  engine::GameObject* CurZq() const { return curZq.get(); }
  void SetCurZq(engine::GameObject* zq);

  // The end of the puff's fade: what the hat does depends on the stage.
  void AnimEndEvent();

 private:
  engine::Ref<engine::GameObject> curZq;

  void ClickZt();
  // Entry n of a list, or nothing (logged) when the template's list is too short.
  engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int n, const char* listName) const;
  // The fade of a scene object, or nothing (logged): without it the stage would never end.
  static CommonAnimation* Fade(engine::GameObject* go);
};
