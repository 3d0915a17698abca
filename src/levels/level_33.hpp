#pragma once
// Level 33: the noodles sit on top of the tall cupboard, guarded by a bird that has its nest of
// quail eggs up there. A shiny disc hung by the window flashes in the sunlight once the curtain
// is open and scares the bird off; then the ladder reaches the noodles and shows the nest. With
// the curtain shut again the eggs can be sneaked down for the pot (collected); in broad daylight
// the bird sees it and comes back. Climbing while the bird is there, or poking it, fails.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_33 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_cd;
  engine::Ref<engine::GameObject> d_tz;
  engine::Ref<engine::GameObject> d_acd;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_acd;
  engine::Ref<RadioButton> sw_cl;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> loseAnim;
  engine::Ref<MyAnimEvent> niaoAnim;
  engine::Ref<MyAnimEvent> acdAnim;
  engine::Ref<MyAnimEvent> gsAnim;
  engine::Ref<MyAnimEvent> gshdjAnim;
  engine::Ref<MyAnimEvent> hdjAnim;
  engine::Ref<MyAnimEvent> tzAnim;

  static void Describe(engine::TypeBuilder<Level_33>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
