#pragma once
// Level 17: Dad keeps watch in front of the stove tonight, so nobody sneaks a midnight snack.
// Given the toy sheep he counts sheep and dozes off on the floor, and the pot is free. Given a
// light bulb from the box on the shelf he screws it into the lamp; the light shows a secret
// hatch in the wall, and opening it sets off his alarm.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_17 : public LevelFrame {
 public:
  // The light bulb, added by name: the box of bulbs stays on the shelf.
  static constexpr const char* kBulbGoods = "d17_dp";

  engine::Ref<engine::GameObject> pmBtn;
  engine::Ref<engine::GameObject> dengBtn;
  engine::Ref<engine::GameObject> yangBtn;
  engine::Ref<engine::GameObject> anGeBtn;
  engine::Ref<engine::GameObject> sxyZone;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> anGeAnim;
  engine::Ref<MyAnimEvent> skz1Anim;
  engine::Ref<MyAnimEvent> skz2Anim;

  static void Describe(engine::TypeBuilder<Level_17>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
