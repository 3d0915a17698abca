#pragma once
// Level 29: the golden scales. Lay the heart on one pan and the feather on the other: the scales
// balance, glow and give up the noodles for the pot. The snake asleep in the basket must be left
// alone, and the water poured into the basin wakes another one in it at a touch.

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_29 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> shDJ;
  engine::Ref<engine::GameObject> xzDJ;
  engine::Ref<engine::GameObject> ymDJ;
  engine::Ref<engine::GameObject> shui;
  engine::Ref<engine::GameObject> left;
  engine::Ref<engine::GameObject> right;
  engine::Ref<engine::GameObject> xinzang;
  engine::Ref<engine::GameObject> yumao;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> shuiAnim;
  engine::Ref<MyAnimEvent> she1;
  engine::Ref<MyAnimEvent> she2;
  // The scales: flags "left" and "right" tilt them, "end" balances them; the animation-event
  // component on the same object reports the balance's end.
  engine::Ref<engine::Animator> tianping;
  // Where a thing laid on a pan sits, below the pan's zone.
  engine::Vec3 logVec{0, -110, 0};

  static void Describe(engine::TypeBuilder<Level_29>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // Both the heart and the feather lie on the scales: they balance.
  void TianPingEnd();

 private:
  // Lays `o` on pan zone `p`, tilts the scales that way and closes the zone to further items.
  void Place(const GoRef& o, const GoRef& p, const char* flag);
  // Shows `o` and lays it on the pan the item was dropped on.
  void PlaceOnScales(const GoRef& o, engine::GameObject* zoneGo);
  AnimRef TianPingEvent() const;
};
