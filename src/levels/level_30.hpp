#pragma once
// Level 30: the saucepan and the helpers. The noodles in the net on the shelf go into the
// boiling pot, and the carrot from the window box makes them carrot noodles, the collected bowl.
// The red saucepan by the sink is a game of its own: filled at the tap, the sister washes her
// face with it, the cat will have none of it and Dad drinks it all and nods off, dreaming of
// dinner. Whoever wakes him, by grabbing at his dream or pulling the carrot while he sleeps by
// the clean-faced sister, fails the level.

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_30 : public LevelFrame {
 public:
  // Items named by the script, and the zones it tells apart by name.
  static inline const std::string kNoodles = "d_pm";
  static inline const std::string kPot = "d_guo";
  static inline const std::string kFullPot = "d46_guo";
  static inline const std::string kPotStand = "sw50_gz";
  static inline const std::string kTap = "sw50_slt";
  static inline const std::string kSister = "sw50_xr";
  static inline const std::string kCat = "sw50_xr5";
  static inline const std::string kDad = "sw50_gg";

  engine::Ref<engine::GameObject> d_hlb;
  engine::Ref<engine::GameObject> sw_guo;
  engine::Ref<engine::GameObject> sw_shui;
  engine::Ref<engine::GameObject> sw_hlb;
  engine::Ref<engine::GameObject> sw_hlb1;
  engine::Ref<engine::GameObject> sw_pm;
  engine::Ref<engine::GameObject> sw_pm1;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> sltAnim;
  engine::Ref<MyAnimEvent> xlAnim;
  engine::Ref<MyAnimEvent> jjAnim;
  engine::Ref<MyAnimEvent> hsAnim;
  engine::Ref<MyAnimEvent> xlsnAnim;
  engine::Ref<MyAnimEvent> hssnAnim;
  engine::Ref<MyAnimEvent> hlbAnim;
  engine::Ref<MyAnimEvent> pmAnim;
  std::vector<engine::Ref<engine::GameObject>> pmList;
  // The sister has washed her face with the saucepan's water.
  bool isUse = false;

  static void Describe(engine::TypeBuilder<Level_30>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

 private:
  // A tap on the noodles in the net: they all go into the bar, and Dad dreams of them no more.
  void TakeNoodles();
};
