#pragma once
// Level 12: the cat naps in the pot on the floor. Taking the pot wakes it; the pot goes on the
// stove with water and the noodles. Four seconds in, a plane flies past the window and drops a
// bomb in the garden, which must be left alone.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_12 : public LevelFrame {
 public:
  static constexpr float kFlyoverDelay = 4;

  engine::Ref<engine::GameObject> guoDJ;
  engine::Ref<engine::GameObject> shDJ;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> guoZone;
  engine::Ref<engine::GameObject> bomb;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> sw12_fj;
  engine::Ref<MyAnimEvent> sw12_jr;
  engine::Ref<MyAnimEvent> shuiAnim;
  engine::Ref<MyAnimEvent> boomAnim;

  static void Describe(engine::TypeBuilder<Level_12>& t);

  void Init() override;
  void Open() override;
  void Close() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
