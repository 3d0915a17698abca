#pragma once
// Level 40: Mid-Autumn night in the kitchen. A knife cuts the ribbon of the gift box put on the
// counter, and inside is a mooncake, half under the noodle packet; in the pot with the noodles
// it makes mooncake noodles. The knife must not go near the monkey on the cupboard; on the
// rubber chicken it only bounces back. The cat asleep on the stool is best left alone.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_40 : public LevelFrame {
 public:
  static constexpr const char* kMonkeyZone = "sw40_hz";
  static constexpr const char* kChickenZone = "sw40_ji";

  engine::Ref<engine::GameObject> d_dao;
  engine::Ref<engine::GameObject> d_hz;
  engine::Ref<engine::GameObject> d_yb;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_yb;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> szyAnim;
  engine::Ref<MyAnimEvent> hzAnim;
  engine::Ref<MyAnimEvent> jiAnim;
  engine::Ref<MyAnimEvent> ybAnim;

  static void Describe(engine::TypeBuilder<Level_40>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
