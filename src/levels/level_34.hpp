#pragma once
// Level 34: Mum keeps an eye on her hair clipper for the first few seconds, then dozes off on
// her feet. The long-haired cat on its cushion hisses and scratches when poked, but once the
// clipper has given it a trim it is a happy short-haired cat that plays with the rattle. The
// noodles pass; grabbing the clipper under Mum's eyes, or clipping the little sister's pigtail,
// fails.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/my_anim_event.hpp"

class Level_34 : public LevelFrame {
 public:
  engine::Ref<engine::GameObject> d_yl;
  engine::Ref<engine::GameObject> d_pm;
  engine::Ref<engine::GameObject> sw_lf;
  engine::Ref<engine::GameObject> sw_lfs;
  engine::Ref<engine::GameObject> sw_ma;
  engine::Ref<MyAnimEvent> cookAnim;
  engine::Ref<MyAnimEvent> maAnim;
  engine::Ref<MyAnimEvent> hmAnim;
  engine::Ref<MyAnimEvent> lfAnim;
  engine::Ref<MyAnimEvent> xxAnim;

  // The hair clipper the shelf gives once Mum has dozed off.
  static constexpr const char* kClipperGoods = "d34_lft";
  // How long Mum watches before she dozes off.
  static constexpr float kMumDozesSeconds = 5;

  static void Describe(engine::TypeBuilder<Level_34>& t);

  void Init() override;
  void Open() override;
  void Close() override;
  void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) override;

  // Mum dozes off: her sleeping picture replaces the watching one.
  void TimeAnimPlay();
};
