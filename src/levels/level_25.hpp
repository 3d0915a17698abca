#pragma once
// Level 25: Mum guards the roast chicken at the dinner table and the boy wants it in his noodles.
// A whiff of the smelly sock makes her faint and the chicken is his; grabbing it under her nose
// gets him caught, seen by lamplight or, in the dark, heard as he knocks the lamp off the table.
// Given the sock, his sister runs off holding her nose and fetches Mum. The clean socks are no use.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"
#include "ui/radio_button.hpp"

class Level_25 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> kaoji;
  engine::Ref<engine::GameObject> kaoji1;
  engine::Ref<engine::GameObject> wz_dj;
  engine::Ref<RadioButton> zhuoziBtn;  // the table lamp, on or off
  engine::Ref<engine::GameObject> pmDJ;
  engine::Ref<engine::GameObject> wzDJ;
  engine::Ref<engine::GameObject> kjDJ;
  engine::Ref<engine::GameObject> meiZone;
  engine::Ref<engine::GameObject> zlZone;
  engine::Ref<MyAnimEvent> cooking;
  engine::Ref<MyAnimEvent> mei_lose;
  engine::Ref<MyAnimEvent> mei_run;
  engine::Ref<MyAnimEvent> ma_lose;
  engine::Ref<MyAnimEvent> ma_lose1;
  engine::Ref<MyAnimEvent> ma_yun;
  // The roast chicken went into the noodles: the pass is the collected chicken noodles.
  bool isCollect = false;

  static void Describe(engine::TypeBuilder<Level_25>& t);

  void Init() override;
  void Open() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  void ClickKaoJi();
};
