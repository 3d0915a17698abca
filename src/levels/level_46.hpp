#pragma once
// Level 46: the old wood stove. The fire is laid in the firebox in the one order that lights it:
// paper, twigs, the log, then the match. Each piece catches with a puff; a piece out of turn only
// smokes the boy out. When the fire roars up, its flash pops the noodle packet out of the warming
// tin. The pot can be carried to the tap and back; the bellows, worked on a cold stove, only blow
// soot.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/common_animation.hpp"

class Level_46 : public LevelFrame {
 public:
  // The pot, added by name: its scene object is shown again when it goes back on the stove.
  static inline const std::string kPotGoods = "d46_guo";
  // The noodles the roaring fire pops out of the tin.
  static inline const std::string kNoodlesGoods = "d_pm";

  engine::Ref<engine::GameObject> d_yq;
  engine::Ref<engine::GameObject> d_sz;
  engine::Ref<engine::GameObject> d_sd;
  engine::Ref<engine::GameObject> d_sj;
  engine::Ref<engine::GameObject> sw_guo;
  engine::Ref<engine::GameObject> sw_pm;  // its name is the item that cooks
  engine::Ref<engine::GameObject> sw_tsz;
  engine::Ref<engine::GameObject> sw_bq;
  engine::Ref<engine::GameObject> sw_mei;
  engine::Ref<engine::GameObject> yf1;
  engine::Ref<engine::GameObject> yf2;
  engine::Ref<engine::GameObject> yf3;
  engine::Ref<engine::GameObject> sw_yq;
  engine::Ref<engine::GameObject> sw_sz;
  engine::Ref<engine::GameObject> sw_sd;
  engine::Ref<engine::GameObject> sw_sj;
  engine::Ref<CommonAnimation> boomComAnim;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> bzAnim;
  // The piece going into the firebox now (Sw_tx) and the fire laid so far (Yf): both start empty,
  // so they are no template fields; what they hold shows in the scene.
  engine::Ref<engine::GameObject> sw_tx;
  engine::Ref<engine::GameObject> yf;

  static void Describe(engine::TypeBuilder<Level_46>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // Shows one object at a time: the one held before goes.
  void SetSw_tx(const engine::Ref<engine::GameObject>& x) { ShowInstead(sw_tx, x); }
  void SetYf(const engine::Ref<engine::GameObject>& x) { ShowInstead(yf, x); }
  // A piece out of turn: the fire only smokes.
  void Shibai();

 private:
  static void ShowInstead(engine::Ref<engine::GameObject>& held, const engine::Ref<engine::GameObject>& x);
  // A piece goes in: it catches (the puff, then `completion`) when the fire laid so far is
  // `required`, else it smokes.
  void Step(const engine::Ref<engine::GameObject>& piece, const engine::Ref<engine::GameObject>& required,
            Handler completion);
};
