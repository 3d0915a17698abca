#pragma once
// Level 23: a little monster sits on the noodles on the counter, admiring itself in a hand mirror,
// and the flying hero waits for the word. His beam bounces off the mirror straight back at him
// unless the monster's hands are busy with a fish; then it blasts the monster out of the window.
// Hand the monster the bat and it clobbers the hero.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_23 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> bqgDJ;
  engine::Ref<engine::GameObject> cyDJ;
  engine::Ref<engine::GameObject> xgsZone;  // the monster with its mirror
  engine::Ref<engine::GameObject> atmBtn;   // the hero
  engine::Ref<engine::GameObject> xgs_cy;   // the monster eating the fish
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> atm_gangbo;
  engine::Ref<MyAnimEvent> atm_jingzi;
  engine::Ref<MyAnimEvent> atm_bqg;

  static void Describe(engine::TypeBuilder<Level_23>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // The hero fires: at a monster busy with its fish, or at its mirror.
  void ClickAtm();
};
