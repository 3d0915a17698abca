#pragma once
// Level 14: the noodles lie in a bird's nest up in the garden tree. Jumping for them is no use;
// with the ladder against the tree the boy can climb up, but a bird still on the nest pecks him
// off. A worm that pops out of the lawn now and then, caught in time, tempts the bird away.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_14 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> tiziDJ;
  engine::Ref<engine::GameObject> tizi;
  engine::Ref<engine::GameObject> niaocao_niao;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> jump;
  engine::Ref<MyAnimEvent> chongDJ;
  engine::Ref<MyAnimEvent> chong;
  engine::Ref<MyAnimEvent> tiziLose;
  engine::Ref<MyAnimEvent> tiziWin;

  static void Describe(engine::TypeBuilder<Level_14>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickPm();

 private:
  // The worm's own object, which is also the name of its item.
  GoRef Worm() const;
};
