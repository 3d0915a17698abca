#pragma once
// Level 18: a kangaroo has made itself at home in front of the stove. Poke it and it kicks; offer
// it the burger and it kicks too, burger and all. With the boxing gloves on it hops off to the
// punching bag, and the pot is free for the noodles.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_18 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> hbBtn;
  engine::Ref<engine::GameObject> qtBtn;
  engine::Ref<engine::GameObject> pmBtn;
  engine::Ref<engine::GameObject> daishuBtn;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> ds_Click;
  engine::Ref<MyAnimEvent> ds_hb;
  engine::Ref<MyAnimEvent> ds_qt;

  static void Describe(engine::TypeBuilder<Level_18>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
