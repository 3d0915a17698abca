#pragma once
// Level 39: a picnic by the stream. The noodle packet has fallen in and drifts downstream: tap
// it before it floats away. The landing net fishes out the turtle while it swims there, then
// only a rubber duck; the turtle in the pot bites, and the duck keeps the boy busy by the net
// planted in the bank.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_39 : public LevelFrame {
 public:
  // The bank where the net can be planted.
  static constexpr const char* kBankZone = "sw39_td";

  engine::Ref<engine::GameObject> d_lyg;
  engine::Ref<engine::GameObject> d_lyq;
  engine::Ref<engine::GameObject> d_hg;
  engine::Ref<engine::GameObject> sw_lyg;
  engine::Ref<engine::GameObject> d_pm;  // carries the drifting tween
  engine::Ref<MyAnimEvent> lygAnim;
  engine::Ref<MyAnimEvent> lyqAnim;
  engine::Ref<MyAnimEvent> hgAnim;
  engine::Ref<MyAnimEvent> cookAnim;

  static void Describe(engine::TypeBuilder<Level_39>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
