#pragma once
// Level 13: mother watches the boy from the house window. Once the cloud is chased from the sun,
// a mirror in the sunlight flashes into her window and she draws the curtains; the boy brings
// out the noodles. The glare must be shaded with a branch before the noodles are taken, or she
// comes out to see what is flashing.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_13 : public LevelFrame {
 public:
  static constexpr float kSunDelay = 0.5f;

  engine::Ref<engine::GameObject> jinziDJ;
  engine::Ref<engine::GameObject> shuzhiDJ;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> wuyu;
  engine::Ref<engine::GameObject> taiyang;
  engine::Ref<engine::GameObject> mama1;
  engine::Ref<engine::GameObject> mama2;
  engine::Ref<engine::GameObject> jingzi;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> zhaoshe_ez;
  engine::Ref<MyAnimEvent> zhaoshe_shuzi;
  engine::Ref<MyAnimEvent> kaojin_ez;

  static void Describe(engine::TypeBuilder<Level_13>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // The noodles can be taken once the glare is shaded; otherwise mother comes out.
  void ClickPmDJ();
  // The cloud drifts off the sun, which comes out half a second later.
  void ClickWuYun();
  void ShowTaiyang();
};
