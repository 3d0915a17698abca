#include "timing/set_timeout.hpp"

#include <string>

#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

ENGINE_REGISTER_COMPONENT(SetTimeout);

namespace {

float RealTimeNow() {
  const engine::World* world = engine::World::Current();
  return world ? static_cast<float>(world->time().realtimeSinceStartup()) : 0.0f;
}

// An entry whose owner is gone will never run, so it is no longer pending. Checking this also keeps
// a new object that happens to reuse a dead owner's address from matching the dead entry.
bool IsPending(const CallbackInfo& info, const CallBack& handler) {
  return info.call.hasLiveHandlers() && info.call == handler;
}

}  // namespace

void SetTimeout::add(float delay, CallBack handler, bool once) {
  if (!once && !(delay > 0)) {
    // It would be due again at once, for ever, and stall the frame.
    engine::LogError("SetTimeout: a repeating timeout needs a positive delay, got " +
                     std::to_string(delay) + "; not added");
    return;
  }
  if (contains(handler)) return;
  mCallbackList.push_back({std::move(handler), delay, RealTimeNow() + delay, once});
}

bool SetTimeout::contains(const CallBack& handler) {
  for (const CallbackInfo& info : mCallbackList)
    if (IsPending(info, handler)) return true;
  return false;
}

bool SetTimeout::remove(const CallBack& handler) {
  for (std::size_t i = mCallbackList.size(); i-- > 0;)
    if (IsPending(mCallbackList[i], handler)) {
      mCallbackList.erase(mCallbackList.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

void SetTimeout::RemoveAll() { mCallbackList.clear(); }

void SetTimeout::add2(float delay, CallBack handler) { StartCoroutine(RunAfter(delay, std::move(handler))); }

engine::Routine SetTimeout::RunAfter(float delay, CallBack handler) {
  co_await engine::WaitForSeconds{delay};
  handler();
}

void SetTimeout::Start() { inst = this; }

void SetTimeout::Update() {
  // Walk by index and look at the same position again after a call: callbacks may add or remove
  // entries, and a repeating entry that fell behind catches up within this frame.
  std::size_t i = 0;
  while (i < mCallbackList.size()) {
    CallbackInfo& info = mCallbackList[i];
    if (!info.call.hasLiveHandlers()) {  // missing, or its owner was destroyed
      mCallbackList.erase(mCallbackList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (RealTimeNow() < info.endTime) {
      ++i;
      continue;
    }
    const CallBack call = info.call;  // the entry may move or vanish while it runs
    if (info.once)
      mCallbackList.erase(mCallbackList.begin() + static_cast<std::ptrdiff_t>(i));
    else
      info.endTime += info.dely;  // from the due time, not from now
    call();
  }
}
