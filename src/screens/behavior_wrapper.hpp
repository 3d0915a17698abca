#pragma once
// Common base of frames, pop-up nodes and the in-level overlay.

#include "engine/core/component.hpp"

class BehaviorWrapper : public engine::Behaviour {
 public:
  virtual void Init() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
};
