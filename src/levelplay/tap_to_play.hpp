#pragma once
// An authored trigger: a tap on this object plays the listed animation-event objects. Levels use
// it for the mishaps their scripts leave to content (a wrong thing to tap), wired on the
// template:
//
//   {"name": "knob", "components": [{"type": "Image"}, {"type": "TapToPlay", "anims": ["loseAnim"]}]}
//
// The tap goes through the object's UGUIEventListener, so it obeys the input gate like every
// scene tap. Keep it off objects the level script wires itself: both would claim the click.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "levelplay/my_anim_event.hpp"

class TapToPlay : public engine::Behaviour {
 public:
  std::vector<engine::Ref<MyAnimEvent>> anims;
  bool once = true;  // stop taking taps after the first

  static void Describe(engine::TypeBuilder<TapToPlay>& t);

 protected:
  void Start() override;

 private:
  void OnClick(engine::GameObject* go);
};
