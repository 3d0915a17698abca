#pragma once
// Level 3: the noodles sit on a shelf out of the girl's reach. Mending the broken stool (the stool
// and its loose leg combine in the bar) and setting it under the shelf brings them down; grabbing
// at the shelf or climbing the bucket ends in a fall.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_3 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_dg;
  engine::Ref<engine::GameObject> d_st;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_pm;
  engine::Ref<MyAnimEvent> loseAnim;
  engine::Ref<MyAnimEvent> fdAnim;
  engine::Ref<MyAnimEvent> dgAnim;
  engine::Ref<MyAnimEvent> cookingAnim;

  static void Describe(engine::TypeBuilder<Level_3>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
