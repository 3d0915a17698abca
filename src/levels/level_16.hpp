#pragma once
// Level 16: Mum stays up at night beside the kitchen and the little sister stands by Mum's
// bedtime drink. Took the drink in front of the sister, and she tells; poke Mum, and she is cross.
// A burger keeps the sister busy, the drink sends Mum to sleep, and then the noodles can cook.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_16 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmBtn;
  engine::Ref<engine::GameObject> hbBtn;
  engine::Ref<engine::GameObject> jiuBtn;
  engine::Ref<engine::GameObject> maZone;
  engine::Ref<engine::GameObject> mmZone;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> ma1;
  engine::Ref<MyAnimEvent> ma2;
  engine::Ref<MyAnimEvent> mm2;
  engine::Ref<MyAnimEvent> mm3;

  static void Describe(engine::TypeBuilder<Level_16>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickJiu();
};
