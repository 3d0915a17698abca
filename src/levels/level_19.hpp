#pragma once
// Level 19: the castle kitchen. The sword in the stone answers only to a crowned head, and the
// fat king dozing on his throne wears the only crown. Pull the monkey's tail and it swings down,
// lifts the crown off the sleeper and tosses it to the boy; crowned, he draws the sword, whose
// spark lights the hearth, and the noodles can cook. Waking the king, or tugging at the sword
// without a crown, ends in tears.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_19 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmBtn;
  engine::Ref<engine::GameObject> weiBaBtn;
  engine::Ref<engine::GameObject> guowangBtn;
  engine::Ref<engine::GameObject> shizhongjianBtn;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> wuguan;
  engine::Ref<MyAnimEvent> youguan;
  engine::Ref<MyAnimEvent> houzi;
  engine::Ref<MyAnimEvent> pangzi;

  // The crown the monkey hands over.
  static constexpr const char* kCrownGoods = "d19_hg";

  static void Describe(engine::TypeBuilder<Level_19>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
