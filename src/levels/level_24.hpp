#pragma once
// Level 24: Dad guards the noodles in front of the stove and is cross with anyone who comes near.
// Open the window and the lady next door blows him a kiss: lovestruck, he drops the packet and
// drifts to the window. Paint ink glasses on his face with the brush and he roars.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_24 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> hbDJ;
  engine::Ref<engine::GameObject> baZone;  // Dad
  engine::Ref<engine::GameObject> chBtn;   // the window
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> mn_feiwen;
  engine::Ref<MyAnimEvent> ba_shengqi;
  engine::Ref<MyAnimEvent> ba_mojing;

  static void Describe(engine::TypeBuilder<Level_24>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
