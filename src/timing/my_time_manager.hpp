#pragma once
// Advances every started MyTime once per frame.

#include <vector>

#include "engine/core/component.hpp"

class MyTime;

class MyTimeManager : public engine::Behaviour {
 public:
  static inline std::vector<MyTime*> timers;

  // A timer already registered is not added twice (it would run at double speed).
  static void AddTimer(MyTime* timer);
  static void RemoveTimer(MyTime* timer);

 protected:
  void Update() override;
};
