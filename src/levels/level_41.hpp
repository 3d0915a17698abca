#pragma once
// Level 41: a snake lies coiled round the crock of kitchen tools, and reaching past it gets you
// bitten. Fed the sausage it slithers off, and the tools come out of the crock front one first:
// the spatula, then the whisk. Neither is needed to cook the noodles, and both can end badly.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_41 : public LevelFrame {
 public:
  // The snake, the one place the sausage is wanted.
  static constexpr const char* kSnakeZone = "sw41_hg";

  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> d_jc;
  engine::Ref<engine::GameObject> d_ct;
  engine::Ref<engine::GameObject> d_gc;
  engine::Ref<engine::GameObject> sw_zz;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> hgAnim;
  engine::Ref<MyAnimEvent> jcAnim;
  engine::Ref<MyAnimEvent> jcjxAnim;
  engine::Ref<MyAnimEvent> jxAnim;
  engine::Ref<MyAnimEvent> ctAnim;
  engine::Ref<MyAnimEvent> gcAnim;

  static void Describe(engine::TypeBuilder<Level_41>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

 private:
  // A tap on either tool in the crock: the snake bites while it is there; otherwise the tool in
  // front, the spatula, comes out first, whichever was tapped.
  void ClickTool();
};
