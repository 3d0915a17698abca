#pragma once
// Level 43: the magic circle. The noodle packet lies torn in four coloured quarters; laid each on
// the rune of its own colour, the circle glows and the wand appears. Waving the wand mends the
// packet when every quarter lies on its own rune, and blows up in smoke otherwise. The candles
// round the circle are not to be touched: a knocked candle brings Mum running.

#include <array>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_43 : public LevelFrame {
 public:
  // The local position, in the rune's own space, that a quarter laid on a rune takes.
  static constexpr float kPlacedY = -80;

  engine::Ref<engine::GameObject> d_pm1;
  engine::Ref<engine::GameObject> d_pm2;
  engine::Ref<engine::GameObject> d_pm3;
  engine::Ref<engine::GameObject> d_pm4;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_shi;
  engine::Ref<RadioButton> sw_dyg;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> maAnim;
  engine::Ref<MyAnimEvent> maAnim1;
  engine::Ref<MyAnimEvent> maAnim2;
  engine::Ref<MyAnimEvent> maAnim3;
  engine::Ref<MyAnimEvent> maAnim4;
  engine::Ref<MyAnimEvent> mfzAnim;
  // The quarter has been laid on some rune (never reset).
  bool isBe1 = false, isBe2 = false, isBe3 = false, isBe4 = false;
  // The quarter's last placement was on its own rune.
  bool isPass1 = false, isPass2 = false, isPass3 = false, isPass4 = false;

  static void Describe(engine::TypeBuilder<Level_43>& t);

  void Init() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // A change of the wand: the packet mends when every quarter lies on its own rune.
  void CheckPlacement();

 private:
  // Lays the quarter's object on the rune it was dropped on and records where it lies.
  void Place(const engine::Ref<engine::GameObject>& piece, engine::GameObject* zoneGo, const char* ownZone,
             bool& isBe, bool& isPass);
};
