#pragma once
// Level 47: the noodles lie on top of the tall cupboard beside the cat. The wooden stick pokes
// them down; a slipper thrown up there startles the cat into the pot, and the fish only feeds it.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_47 : public LevelFrame {
 public:
  // The noodles the stick pokes down, added by name: the packet on the cupboard is scenery.
  static inline const std::string kNoodlesGoods = "d_pm";

  engine::Ref<engine::GameObject> d_xz;
  engine::Ref<engine::GameObject> d_xy;
  engine::Ref<engine::GameObject> d_st;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> xzAnim;
  engine::Ref<MyAnimEvent> cyAnim;
  engine::Ref<MyAnimEvent> stAnim;

  static void Describe(engine::TypeBuilder<Level_47>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
