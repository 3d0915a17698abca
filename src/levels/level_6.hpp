#pragma once
// Level 6: the frog with the crown is a prince. A kiss turns him back and he hands over the
// noodles for the pot; kissing the other frog, or lifting the rug, ends the level badly.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_6 : public LevelFrame {
 public:
  // The use zone on the crowned frog: the kiss that breaks the spell.
  static inline const std::string kPrinceZone = "sw6_qwwz";

  engine::Ref<engine::GameObject> chunyinBtn;
  engine::Ref<engine::GameObject> paomianBtn;
  engine::Ref<MyAnimEvent> ditanAnim;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> qingwa_wAnim;
  engine::Ref<MyAnimEvent> qingwa_mAnim;

  static void Describe(engine::TypeBuilder<Level_6>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
