#pragma once
// Level 11: mother stands guard over the noodles. The girl's ball, thrown at mother, leaves her
// seeing stars long enough to take the noodles; thrown at the window it only breaks the glass,
// and mother is still watching.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_11 : public LevelFrame {
 public:
  // The two throws of the ball, told apart by the zone it is dropped on.
  static inline const std::string kThrowAtMother = "MeiLeft";
  static inline const std::string kThrowAtWindow = "MeiRight";

  engine::Ref<engine::GameObject> shBtn;
  engine::Ref<engine::GameObject> guoBtn;
  engine::Ref<engine::GameObject> qiuBtn;
  engine::Ref<engine::GameObject> paomian;
  engine::Ref<engine::GameObject> guoZone;
  engine::Ref<engine::GameObject> mamaYun;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> shuiAnim;
  engine::Ref<MyAnimEvent> maoAnim;
  engine::Ref<MyAnimEvent> mamaFind;
  engine::Ref<MyAnimEvent> mamaFind2;
  engine::Ref<MyAnimEvent> meimei_ma;
  engine::Ref<MyAnimEvent> meimei_boli;

  static void Describe(engine::TypeBuilder<Level_11>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // The noodles can be taken only while mother is dazed; otherwise she catches the hand.
  void ClickPaoMian();
};
