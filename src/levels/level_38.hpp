#pragma once
// Level 38: the chilli seedling on the windowsill. The noodles can go straight into the pot -
// or the boy waters the seedling until it shoots up into a chilli plant. Picked bare-handed its
// chillies burn his fingers; in oven gloves one drops into the pot, so hot it boils the pot
// dry: noodles thrown in now burn, fresh water first makes a fiery soup. The curtain only lets
// the sun in.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_38 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_sty;   // the oven gloves, under the noodles
  engine::Ref<engine::GameObject> d_kqs;   // the water bottle
  engine::Ref<engine::GameObject> d_kqs1;  // an empty bottle
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_gs;    // the sunbeam
  engine::Ref<engine::GameObject> sw_shui;  // fresh water in the dry pot
  engine::Ref<engine::GameObject> sw_zw;    // the plant
  engine::Ref<engine::GameObject> sw_hxp;   // a chilli dropped in the pot, boiling it dry
  engine::Ref<engine::BoxCollider2D> guoCollider;
  engine::Ref<engine::BoxCollider2D> shuiCollider;
  engine::Ref<RadioButton> sw_cl;  // the curtain
  engine::Ref<MyAnimEvent> gsAnim;
  engine::Ref<MyAnimEvent> hjAnim;
  engine::Ref<MyAnimEvent> hsAnim;
  engine::Ref<MyAnimEvent> scsAnim;
  engine::Ref<MyAnimEvent> gpAnim;
  engine::Ref<MyAnimEvent> pmAnim;
  // The gloves are on.
  bool isUse = false;
  // Waterings of the plant.
  int curNum = 0;

  static constexpr const char* kDryPotZone = "sw38_guo";

  static void Describe(engine::TypeBuilder<Level_38>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickZw();
};
