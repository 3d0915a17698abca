#pragma once
// Level 35: a farm kitchen. The little brother hates milk and throws a tantrum when poked (or
// handed milk) until a lollipop cheers him up. The empty bottle, held to the cow at the window,
// comes back full; milk poured into the pot's water makes milky noodles (collected). Opening the
// hall door calls Mum in.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_35 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_bbt;
  engine::Ref<engine::GameObject> d_np;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_lb;
  engine::Ref<engine::GameObject> sw_lb1;
  engine::Ref<engine::GameObject> sw_nai;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> maAnim;
  engine::Ref<MyAnimEvent> sdAnim;
  engine::Ref<MyAnimEvent> nnAnim;

  // The bottle of milk the cow gives, and the pot's water that takes it.
  static constexpr const char* kMilkGoods = "d35_nn";
  static constexpr const char* kWaterZone = "sw_shui";

  static void Describe(engine::TypeBuilder<Level_35>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
