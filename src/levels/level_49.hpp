#pragma once
// Level 49: the boy's toy railway forks at a switch whose lever is missing. The noodles go
// straight into the pot; an egg put on either line is a trap: the engine runs it over or runs
// off the short line, and even when it parks safely, setting it off again wrecks it.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_49 : public LevelFrame {
 public:
  // The right-hand line; an egg on any other zone lies on the left-hand one.
  static inline const std::string kRightLineZone = "sw49_pmy";

  engine::Ref<engine::GameObject> d_jd;
  engine::Ref<engine::GameObject> d_lg;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_xx;
  engine::Ref<engine::GameObject> sw_zcd;
  engine::Ref<engine::GameObject> sw_ycd;
  engine::Ref<RadioButton> sw_bdx;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> gyjyAnim;
  engine::Ref<MyAnimEvent> gyjzAnim;
  engine::Ref<MyAnimEvent> gzjyAnim;
  engine::Ref<MyAnimEvent> gzjzAnim;
  engine::Ref<MyAnimEvent> xxAnim;

  static void Describe(engine::TypeBuilder<Level_49>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

 private:
  bool SwitchOn() const { return sw_bdx && sw_bdx->isTrue; }
};
