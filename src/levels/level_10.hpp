#pragma once
// Level 10: a squid guards the instant noodles in its basin, and it squirts ink when touched.
// Clip its ink shut with the peg from the rake on the wall, then it can be picked up: into the
// pot it goes (seafood noodles, the collected bowl) or aside, and the noodles are free to cook.
// Touching the unclipped squid, raking it, or teasing the octopus in the tank all end in tears.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_10 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pazi_jia;     // the peg on the rake: the first tap on the rake takes it
  engine::Ref<engine::GameObject> pazi;         // the bare rake, shown then, taken by the second tap
  engine::Ref<engine::GameObject> myx_guo;      // the squid in the pot
  engine::Ref<engine::GameObject> myx_cooking;  // its broth
  engine::Ref<engine::GameObject> youyu_jiazi;  // the peg on the squid
  engine::Ref<engine::GameObject> paZiBtn;
  engine::Ref<engine::GameObject> youyuBtn;
  engine::Ref<engine::GameObject> paomianBtn;
  engine::Ref<engine::GameObject> guoZone;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> zhangyu;
  engine::Ref<MyAnimEvent> youyu;
  engine::Ref<MyAnimEvent> youyu1;
  // The squid went into the pot: the pass is the collected bowl.
  bool isCollect = false;

  static void Describe(engine::TypeBuilder<Level_10>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickPaZi();
  void ClickYouYu();
};
