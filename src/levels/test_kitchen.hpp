#pragma once
// A small kitchen that exists for the tests and as the content guide's worked example; players
// never reach it. Its template and tables come from a content overlay, where it plays as level 1
// (and again as level 2, so "next" has somewhere to go).
//
// Make a soup: three carrots make a bunch (counting mode), salt and pepper make the spice (set
// mode). The bunch goes into the pot first; only then is the spice usable, and it finishes the
// soup: a pass, collected. An egg dropped into the pot spoils it: a fail.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class TestKitchen : public LevelFrame {
 public:
  static constexpr float kKitchenOverDelay = 0.5f;

  engine::Ref<engine::GameObject> pot;   // the use zone of every item
  engine::Ref<MyAnimEvent> carrotsAnim;  // the bunch drops into the pot
  engine::Ref<MyAnimEvent> spiceAnim;    // the spice finishes the soup
  engine::Ref<MyAnimEvent> eggAnim;      // the egg spoils it

  static void Describe(engine::TypeBuilder<TestKitchen>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;
};
