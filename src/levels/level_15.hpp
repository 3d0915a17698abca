#pragma once
// Level 15: a mermaid sits on a rock by the beach, a shell in her hand, and the noodles float out
// on the sea. The fishing net scoops the noodles in. Asked nicely (a tap on her shell) she shyly
// gives the shell, and shells in the pot make the collected seafood noodles; pulling her tail
// gets the boy a slap of sea water.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_15 : public LevelFrame {
 public:
  engine::Ref<RadioButton> dbkBtn;  // the shell in her hand, until it has been taken
  engine::Ref<engine::GameObject> ywDJ;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> bkDJ;
  engine::Ref<engine::GameObject> bkDJ1;
  engine::Ref<engine::GameObject> mry;
  engine::Ref<engine::GameObject> mry_bk;
  engine::Ref<engine::GameObject> mry_wb;
  engine::Ref<engine::GameObject> mry_haixiu;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> mry_sw;
  engine::Ref<MyAnimEvent> pm_get;
  // A shell went into the pot: the pass is the collected seafood noodles.
  bool isCollect = false;

  static constexpr const char* kShellGoods = "d15_bk";

  static void Describe(engine::TypeBuilder<Level_15>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickBk();
  void ClickWb();
  // Run each time the pick-up panel is confirmed, once the shell has been asked for.
  void OnPickUpConfirmed();
  void TakeShellFromHand();
};
