#pragma once
// Level 27: the noodles are on top of the tall cupboard and the kitten sits at its foot, guarding
// them. Jumping for them is no use. The hair dryer blows the kitten away, and then the ladder
// reaches the cup; put up while the kitten is there, it knocks the ladder over, and a splash from
// the bucket gets the boy scratched.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_27 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> stDJ;
  engine::Ref<engine::GameObject> dcfDj;
  engine::Ref<engine::GameObject> tzDJ;
  engine::Ref<engine::GameObject> xiaomao;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> jump_ez;
  engine::Ref<MyAnimEvent> xm_st;
  engine::Ref<MyAnimEvent> xm_tz;
  engine::Ref<MyAnimEvent> xm_dcf;
  engine::Ref<MyAnimEvent> tz_pm;

  static void Describe(engine::TypeBuilder<Level_27>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
