#pragma once
// Level 4: the noodles are frozen into a block of ice. The sun on the windowsill thaws it; on the
// grill, once the grill is lit, the ice puts the fire out in a cloud of steam and the level fails.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_4 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> bkDJ_bx;
  engine::Ref<engine::GameObject> bkDJ_kj;
  engine::Ref<engine::GameObject> hcDJ;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> kaojiaZone;
  engine::Ref<engine::GameObject> chuangtaiZone;
  engine::Ref<engine::GameObject> kj_hy;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> bk_kjAnim;
  engine::Ref<MyAnimEvent> bk_ctAnim;

  static void Describe(engine::TypeBuilder<Level_4>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // The ice and the fire both on the grill: the fire goes out.
  void IsReach();
};
