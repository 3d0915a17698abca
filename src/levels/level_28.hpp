#pragma once
// Level 28: the magic mirror. In the mirror's world the noodles stand on the table, and in ours
// they do not. The wand touched to the boy's reflection swaps the two boys, and from the mirror he
// passes the noodles out. The wand on the boy himself floats him up to the ceiling, the net swung
// at the mirror smashes it, and walking into the mirror gets him a bump. Each picture fades in a
// second after the item's use.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/common_animation.hpp"

class Level_28 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> mfbDJ;
  engine::Ref<engine::GameObject> ywDJ;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> xp_putong;   // the boy
  engine::Ref<engine::GameObject> xps_putong;  // his reflection in the mirror
  engine::Ref<engine::GameObject> xp_mfb;
  engine::Ref<engine::GameObject> xp_yw;
  engine::Ref<engine::GameObject> xps_mfb;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<CommonAnimation> cg;
  engine::Ref<CommonAnimation> sb_mfb;
  engine::Ref<CommonAnimation> sb_yw;
  engine::Ref<CommonAnimation> sb_putong;

  static void Describe(engine::TypeBuilder<Level_28>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickPuTong(const engine::Ref<engine::GameObject>& sbPuTong);
  // The steps a second after each item use; each is its own timeout.
  void NetStep();
  void WandOnBoyStep();
  void WandOnMirrorStep();

 private:
  // end of the alpha tween of t -> h.
  static GoRef ObjectOf(const engine::Ref<CommonAnimation>& t);
};
