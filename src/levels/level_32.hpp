#pragma once
// Level 32: the chubby brother guards the kitchen. Hand the noodles to the pot and the level is
// won; the toy box on the floor hides a cartoon bomb once its lid has been prised all the way
// open, and the bowling ball rolls into the brother's toes unless the TV remote has lured him to
// the cartoons first. Poking him sends him crying to Mum.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/swap_button.hpp"

class Level_32 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_ykq;
  engine::Ref<engine::GameObject> d_blq;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_xp;
  engine::Ref<engine::GameObject> sw_ykq;
  engine::Ref<SwapButton> sw_zd;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> zdAnim;
  engine::Ref<MyAnimEvent> gzAnim;
  engine::Ref<MyAnimEvent> ykqAnim;
  engine::Ref<MyAnimEvent> loseAnim;

  // The bomb the open toy box gives on the tap after its last picture.
  static constexpr const char* kBombGoods = "d32_zd";

  static void Describe(engine::TypeBuilder<Level_32>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
