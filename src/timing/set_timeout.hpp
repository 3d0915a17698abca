#pragma once
// Real-time timeouts: a parameterless callback run after a delay, once or repeatedly. The table is
// global; one active SetTimeout component in the scene advances it every frame. Real time ignores
// the time scale, so timeouts keep running while the game is slowed or paused.

#include <vector>

#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

struct CallbackInfo {
  CallBack call;
  float dely = 0;     // the delay given, also the repeat interval
  float endTime = 0;  // real seconds since start when next due
  bool once = true;
};

class SetTimeout : public engine::Behaviour {
 public:
  static inline engine::Ref<SetTimeout> inst;
  // Pending timeouts, oldest first.
  static inline std::vector<CallbackInfo> mCallbackList;

  // Runs `handler` `delay` real seconds from now; nothing happens when an equal callback is pending.
  static void add(float delay, CallBack handler, bool once);
  static bool contains(const CallBack& handler);
  // Removes the newest pending entry with an equal callback.
  static bool remove(const CallBack& handler);
  static void RemoveAll();

  // Runs `handler` once after `delay` seconds of game time; not part of the table.
  void add2(float delay, CallBack handler);

 protected:
  void Start() override;
  void Update() override;

 private:
  static engine::Routine RunAfter(float delay, CallBack handler);
};
