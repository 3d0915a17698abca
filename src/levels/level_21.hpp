#pragma once
// Level 21: spot the differences. Two pictures of the same kitchen shelf differ in four places;
// tapping either side of a difference circles it on both. Once all four are found the noodle
// packet turns up by the stove.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_21 : public LevelFrame {
 public:
  static constexpr int kPairs = 4;
  // Input stays closed this long while the found packet appears.
  static constexpr float kRevealSeconds = 1.5f;

  // One group per difference: its two circles and its two tap areas, one on each picture.
  engine::Ref<engine::CanvasGroup> hp;
  engine::Ref<engine::CanvasGroup> mo;
  engine::Ref<engine::CanvasGroup> gm;
  engine::Ref<engine::CanvasGroup> shui;
  engine::Ref<engine::GameObject> hp_Btn1;
  engine::Ref<engine::GameObject> hp_Btn2;
  engine::Ref<engine::GameObject> mo_Btn1;
  engine::Ref<engine::GameObject> mo_Btn2;
  engine::Ref<engine::GameObject> gm_Btn1;
  engine::Ref<engine::GameObject> gm_Btn2;
  engine::Ref<engine::GameObject> shui_Btn1;
  engine::Ref<engine::GameObject> shui_Btn2;
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<engine::Text> ratio;
  int curNum = 0;  // differences counted

  static void Describe(engine::TypeBuilder<Level_21>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // Circles a difference and counts it; the fourth count brings out the packet.
  void SetTitle(const engine::Ref<engine::CanvasGroup>& group);
  // Every difference invisible again (found ones stay untappable).
  void AlphaZone();
};
