#pragma once
// A full-screen screen: the main frame or a level. Frames start hidden (Init) and show in Open.

#include "engine/core/game_object.hpp"
#include "engine/core/type_registry.hpp"
#include "screens/behavior_wrapper.hpp"

class Frame : public BehaviorWrapper {
 public:
  void Init() override { gameObject().SetActive(false); }
  virtual void Open() { gameObject().SetActive(true); }
  virtual void Close() { gameObject().SetActive(false); }
};
