#pragma once
// Level 45: fresh noodles. Two yellow tangles look like noodles and are not: the ball of yarn and
// the kitchen sponge ruin the pot. The real ones come from the flour sack, which Mum rolls into
// noodles at her board; the greens tucked in the sack's top, in the pot first, make the collected
// bowl. The sleeping cat is best left alone.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_45 : public LevelFrame {
 public:
  // Items added by name: the greens come out of the sack, which stays; the noodles come from
  // Mum's board.
  static inline const std::string kGreensGoods = "d45_sc";
  static inline const std::string kNoodlesGoods = "d_pm";

  engine::Ref<engine::GameObject> d_xian;
  engine::Ref<engine::GameObject> d_qz;
  engine::Ref<engine::GameObject> d_sct;
  engine::Ref<engine::GameObject> sw_sc;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> loseAnim;
  engine::Ref<MyAnimEvent> xianAnim;
  engine::Ref<MyAnimEvent> qzAnim;
  engine::Ref<MyAnimEvent> sctAnim;
  // The greens have been pulled out of the sack (its first tap).
  bool isOn = false;

  static void Describe(engine::TypeBuilder<Level_45>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
