#pragma once
// Level 50, the last kitchen: the whole family gathers. The last packet of noodles glows as it
// is taken; cooked, it brings everyone to the table, and the music turns tender as they sit.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_50 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> xp_yc;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> pm_get;

  static void Describe(engine::TypeBuilder<Level_50>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
