#pragma once
// Level 44: hornets at the window. The noodles are right there on the counter; the stick, the
// hornets' nest on the branch and the honey it drips only lure the swarm down beside them, and a
// grab at the noodles (or a swing of the stick) under the swarm gets the boy stung. The bug spray
// on the high shelf chases the hornets off.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_44 : public LevelFrame {
 public:
  // Items added by name: the scene objects they come from stay where they are.
  static inline const std::string kNestGoods = "d44_mfb";
  static inline const std::string kHoneyGoods = "d44_cyy";
  static inline const std::string kSprayGoods = "d44_scj";

  engine::Ref<engine::GameObject> d_mb;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_mfb;
  engine::Ref<MyAnimEvent> mfbAnim;
  engine::Ref<MyAnimEvent> xyyAnim;
  engine::Ref<MyAnimEvent> xpAnim;
  engine::Ref<MyAnimEvent> scjAnim;
  engine::Ref<MyAnimEvent> cookAnim;

  static void Describe(engine::TypeBuilder<Level_44>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
