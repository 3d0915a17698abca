#pragma once
// Level 1: pour the water into the pot, then the noodles. The noodles only go in once the
// water is in; lighting the stove under the empty pot (an authored tap) burns it.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_1 : public LevelFrame {
 public:
  // Set once, the first time level 1 opens, so the guide shows once per installation.
  static inline const std::string kGuideShownKey = "lv1";

  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> d_sh;
  engine::Ref<MyAnimEvent> shuiAnim;
  engine::Ref<MyAnimEvent> loseAnim;
  engine::Ref<MyAnimEvent> cookingAnim;

  static void Describe(engine::TypeBuilder<Level_1>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
