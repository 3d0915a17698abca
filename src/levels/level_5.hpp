#pragma once
// Level 5: the cat guards the beef. Lure it away with the toy mouse before taking the beef;
// beef in the pot before the noodles makes the collected bowl, the noodles alone still pass.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_5 : public LevelFrame {
 public:
  // The item the toy mouse gives, added by name: the scene object stays an animation.
  static inline const std::string kToyMouseGoods = "d5_ls";

  engine::Ref<engine::GameObject> sw_nr;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> d_nr;
  engine::Ref<MyAnimEvent> slAnim;
  engine::Ref<MyAnimEvent> nrAnim;
  engine::Ref<MyAnimEvent> tpAnim;
  engine::Ref<MyAnimEvent> cooking;

  static void Describe(engine::TypeBuilder<Level_5>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
