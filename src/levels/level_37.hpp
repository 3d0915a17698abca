#pragma once
// Level 37: noodles in the garden. A mushroom grows under the tree where an angry little bird
// keeps watch: dig while it watches and it swoops at the boy; scatter its seed first and it flies
// down to peck, so the spade may dig the mushroom out. It rolls under the noodle packet, so it can
// be picked up once the packet is gone; mushroom noodles are the collected pass. The spade in the
// snake's hole, or a poke at the anthill, end badly.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_37 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_zd;  // the spade
  engine::Ref<engine::GameObject> d_fl;  // the bird seed
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> d_xg;  // the mushroom, once dug out
  engine::Ref<engine::GameObject> sw_xg;  // the mushroom in the pot
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> maAnim;  // the ants, left to the anthill's own trigger
  engine::Ref<MyAnimEvent> gzAnim;  // the bird on its branch
  engine::Ref<MyAnimEvent> bsAnim;  // the bird pecking its seed while the spade digs
  engine::Ref<MyAnimEvent> zdAnim;  // the snake in its hole

  static constexpr const char* kMushroomZone = "sw37_xg";

  static void Describe(engine::TypeBuilder<Level_37>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
