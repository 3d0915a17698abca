#pragma once
// Level 9: a cup of noodles in the middle of the night. Mum is asleep behind the cracked wall and
// has set a cage trap over the cup; the little sister is awake. Fish the cup out from under the
// cage with the wire hook and cook it. Grabbing the cup drops the cage, poking the crack wakes
// Mum, and teasing the sister (before she has her doll) makes her cry for Mum.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_9 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> ywwDJ;
  engine::Ref<engine::GameObject> tsDJ;
  engine::Ref<engine::GameObject> tielong;
  engine::Ref<engine::GameObject> guoZone;
  engine::Ref<engine::GameObject> meiBtn;
  engine::Ref<engine::GameObject> meiAnim;
  engine::Ref<engine::GameObject> pmBtn;
  engine::Ref<engine::GameObject> mei_kaixing;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> mei_shengqi;
  engine::Ref<MyAnimEvent> lf_ma;
  engine::Ref<MyAnimEvent> tl_down;
  engine::Ref<MyAnimEvent> pm_get;
  engine::Ref<RadioButton> liefengBtn;
  // The cup has been fished out with the wire (kept for the record; the pass is never collected).
  bool isCollect = false;

  // How long Mum takes to come through the wall after the crack is poked.
  static constexpr float kMumWakesSeconds = 0.5f;

  static void Describe(engine::TypeBuilder<Level_9>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // A tap on the sister: unless she is playing with her doll, she cries for Mum.
  void ClickmeimeiBtn();
  // A tap on the cup: unless it is already out, the cage drops on it.
  void ClickPaoMianBtn();
};
