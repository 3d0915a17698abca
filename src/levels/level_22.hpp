#pragma once
// Level 22: two rooms side by side. In the living room Mum and Dad stand by the table with Dad's
// wallet on it; the kitchen with the pot is one page to the right, its cupboard opening as you
// walk in. Hand Dad his wallet and he scolds you for taking it; hand it to Mum and she finds his
// secret savings inside - Dad flees through the kitchen.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_22 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> qbDJ;
  engine::Ref<engine::GameObject> anGeBtn;  // the kitchen cupboard, open once a scroll has ended
  engine::Ref<engine::GameObject> maZone;
  engine::Ref<engine::GameObject> baZone;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> ba_piping;
  engine::Ref<MyAnimEvent> ma_qifen;
  engine::Ref<MyAnimEvent> ba_taopao;

  static void Describe(engine::TypeBuilder<Level_22>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
