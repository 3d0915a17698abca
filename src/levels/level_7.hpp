#pragma once
// Level 7: a midnight snack. The burger lures the cat off the fluffy slippers, the slippers let
// the boy tiptoe to the cupboard for the noodles; a jump wakes his sister, the door his mother.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_7 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_hb;
  engine::Ref<engine::GameObject> d_mm;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_xm;
  engine::Ref<MyAnimEvent> maAnim;
  engine::Ref<MyAnimEvent> meiAnim;
  engine::Ref<MyAnimEvent> jumpAnim;
  engine::Ref<MyAnimEvent> hbAnim;
  engine::Ref<MyAnimEvent> xmAnim;
  engine::Ref<MyAnimEvent> cookingAnim;

  static void Describe(engine::TypeBuilder<Level_7>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
