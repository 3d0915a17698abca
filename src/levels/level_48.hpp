#pragma once
// Level 48: a picnic by the woods, and a bear sits by the noodles. A trail of honey leads it
// away (the jar comes back); honey stirred into the pot makes the collected bowl. Reaching for
// the noodles next to the bear, throwing the ball at it or poking the beehive fails.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_48 : public LevelFrame {
 public:
  // The noodles picked up by pmAnim, added by name: the packet itself is an animation.
  static inline const std::string kNoodlesGoods = "d_pm";
  // The pot's water, where the honey is stirred in; any other zone is the honey trail.
  static inline const std::string kWaterZone = "sw_shui";

  engine::Ref<engine::GameObject> d_lq;
  engine::Ref<engine::GameObject> d_fm;
  engine::Ref<engine::GameObject> sw_fm;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> loseAnim;
  engine::Ref<MyAnimEvent> fmAnim;
  engine::Ref<MyAnimEvent> pmAnim;
  engine::Ref<MyAnimEvent> zxAnim;
  engine::Ref<MyAnimEvent> zxlqAnim;

  static void Describe(engine::TypeBuilder<Level_48>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
