#pragma once
// Level 36: a midnight snack while mum naps next door. The noodles sit on the shelf over her
// creaky bedroom door. Opened before the lullaby plays on the radio, the door wakes her at once;
// with the lullaby on she still stirs and comes out five seconds later. Glue on the floor at her
// door stops her where she stands, so cooking is safe - but fetch the noodles first, or the boy
// walks into his own glue.

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "timing/my_time.hpp"
#include "ui/common_animation.hpp"
#include "ui/radio_button.hpp"

class Level_36 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_dj;  // the lullaby tape
  engine::Ref<engine::GameObject> d_js;  // the glue
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_js;  // glue spread at mum's door
  engine::Ref<engine::GameObject> sw_pb;  // the boy's shoes glued to the floor
  engine::Ref<engine::GameObject> sw_sq;  // mum stirring behind the door
  engine::Ref<engine::GameObject> sw_xp;  // the rustling packet in the pot
  engine::Ref<RadioButton> menBtn;        // mum's bedroom door
  engine::Ref<CommonAnimation> xpComAnim;
  engine::Ref<CommonAnimation> majsComAnim;
  engine::Ref<CommonAnimation> maComAnim;
  engine::Ref<MyAnimEvent> maAnim;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> djAnim;
  engine::Ref<MyAnimEvent> ygAnim;  // the radio playing the lullaby
  engine::Ref<MyAnimEvent> pmAnim;
  // The lullaby has played: the door no longer wakes mum at once.
  bool isOn = false;
  // Mum's wake-up after the door moved.
  std::unique_ptr<MyTime> maTimer;

  static constexpr float kWakeSeconds = 5;

  static void Describe(engine::TypeBuilder<Level_36>& t);

  void Init() override;
  void Close() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void OnMaTimerEnd();
  void OnPmAnimEnd();
  void OnMenChange(bool isTrue);

 protected:
  // The timer dies with the level: a registered timer of a freed level would be advanced.
  void OnDestroy() override;

 private:
  // Activates the tween's object and plays it.
  static void PlayTween(const engine::Ref<CommonAnimation>& tween);
  void CancelMaTimer();
};
