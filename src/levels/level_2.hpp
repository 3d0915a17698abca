#pragma once
// Level 2: a table dressed one of three ways (bare, flowers in the middle, fruit on the left)
// by two taps, and the noodle packet to take and cook. The table is only decoration; a wrong
// tap (authored in the template) ends the level in a mishap.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_2 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> zhongBtn;
  engine::Ref<engine::GameObject> zuoBtn;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> wu;
  engine::Ref<engine::GameObject> zhong;
  engine::Ref<engine::GameObject> zuo;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> loseAnim;
  engine::Ref<engine::GameObject> zuozi;  // the table state shown now

  static void Describe(engine::TypeBuilder<Level_2>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  engine::GameObject* Zuozi() const { return zuozi.get(); }
  // Shows v instead of the current state; choosing the shown state again goes back to `wu`.
  void SetZuozi(engine::GameObject* v);

 private:
  // Both table buttons: each shows its own state.
  void UpZuoZiSpr(engine::GameObject* go);
};
