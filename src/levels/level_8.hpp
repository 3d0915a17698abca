#pragma once
// Level 8: the cow stands between the little mouse and the kitchen, and the mouse sits on the
// noodles. Hung on its peg, the lost cape of the hero who flies past the window makes the mouse
// strong enough to fly the noodles over the cow; the firecrackers only make the cow stampede.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_8 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pfDJ;
  engine::Ref<engine::GameObject> bxDJ;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> chuanghuBtn;
  engine::Ref<engine::GameObject> shuBtn;
  engine::Ref<engine::GameObject> guoZone;
  engine::Ref<engine::GameObject> shu_pmBtn;
  engine::Ref<engine::GameObject> shu_pifeng;
  engine::Ref<MyAnimEvent> supermanAnim;
  engine::Ref<MyAnimEvent> shuJump;
  engine::Ref<MyAnimEvent> niuAnim;
  engine::Ref<MyAnimEvent> niuAnim1;
  engine::Ref<MyAnimEvent> niuAnim2;
  engine::Ref<MyAnimEvent> cooking;

  static void Describe(engine::TypeBuilder<Level_8>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickShu();
  void OnEndPlayEvent();
};
