#pragma once
// Level 8: a cow stands between the stove and the little mouse, who sits on the noodles. The
// hero flying past the window has lost his cape; worn by the mouse, it lets it fly the noodles
// over the cow. A tap on the mouse while the bar holds the firecrackers has it light them by the
// cow's tail, and the cow stampedes into the stove.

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
