#pragma once
// Level 31: the vinegar. The chubby boy waits by the pot to gobble the noodles and a snake lies
// coiled among the eggs. Fill the empty bottle at the vinegar crock and pour it into the bowl:
// the sour smell drives both away. Then the noodles cook in peace, and the three eggs, taken
// together and soaked in the vinegar, make the collected plate of vinegar eggs.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_31 : public LevelFrame {
 public:
  // Items named by the script, and the vinegar bowl the egg mix is soaked in.
  static inline const std::string kVinegar = "d31_cu";
  static inline const std::string kEggs = "d31_jds";
  static inline const std::string kVinegarEggs = "d31_yjd";
  static inline const std::string kVinegarBowl = "sw31_cu";

  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> d_jd;
  engine::Ref<engine::GameObject> d_jd1;
  engine::Ref<engine::GameObject> d_jd2;
  engine::Ref<engine::GameObject> d_bz;
  engine::Ref<engine::GameObject> sw_xp;
  engine::Ref<engine::GameObject> sw_yjd;
  engine::Ref<MyAnimEvent> pmAnim;
  engine::Ref<MyAnimEvent> ctlAnim;
  engine::Ref<MyAnimEvent> sheAnim;
  engine::Ref<MyAnimEvent> tssbAnim;
  engine::Ref<MyAnimEvent> tsAnim;
  engine::Ref<MyAnimEvent> cuAnim;

  static void Describe(engine::TypeBuilder<Level_31>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // A tap on an egg: the snake strikes while it is there, otherwise the egg is taken.
  void OnClickJD(engine::GameObject* egg);
};
