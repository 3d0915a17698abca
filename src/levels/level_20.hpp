#pragma once
// Level 20: noodles on the beach. The campfire pot is ready and the little sister is building a
// sandcastle. Five seconds in, a crab scuttles out of its hole: grab it bare-handed and it pinches
// the boy; pick it up with the tongs and drop it in the pot for crab noodles, the collected bowl.
// The spade flattens the sandcastle: fine once the sister has her lollipop, tears before.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_20 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> tgDJ;
  engine::Ref<engine::GameObject> nzDJ;
  engine::Ref<engine::GameObject> czDJ;
  engine::Ref<engine::GameObject> pxDJ;  // the crab; it walks on a looping tween
  engine::Ref<engine::GameObject> mmZone;
  engine::Ref<engine::GameObject> sw_sb;
  engine::Ref<engine::GameObject> sw_sb1;
  engine::Ref<engine::GameObject> sw_px;
  engine::Ref<engine::GameObject> sw_px1;
  engine::Ref<engine::GameObject> px_zoudong;  // the crab walking
  engine::Ref<engine::GameObject> px_gongji;   // the crab raising its claws
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> px_jiaShou;
  engine::Ref<MyAnimEvent> mm_tg;
  engine::Ref<MyAnimEvent> mm_daku;
  // The crab went into the pot: the pass is the collected bowl.
  bool isCollect = false;

  // The crab comes out this long after the level opens; it pinches this long after a tap.
  static constexpr float kCrabOutSeconds = 5;
  static constexpr float kPinchSeconds = 1;

  static void Describe(engine::TypeBuilder<Level_20>& t);

  void Init() override;
  void Open() override;
  void Close() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // A bare-handed grab at the crab: it stops, raises its claws and pinches a second later, facing
  // the side of the beach it stood on.
  void ClickPangXie();
};
