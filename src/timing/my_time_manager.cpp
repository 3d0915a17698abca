#include "timing/my_time_manager.hpp"

#include <algorithm>

#include "engine/core/type_registry.hpp"
#include "timing/my_time.hpp"

ENGINE_REGISTER_COMPONENT(MyTimeManager);

void MyTimeManager::AddTimer(MyTime* timer) {
  if (timer && std::find(timers.begin(), timers.end(), timer) == timers.end()) timers.push_back(timer);
}

void MyTimeManager::RemoveTimer(MyTime* timer) {
  auto it = std::find(timers.begin(), timers.end(), timer);
  if (it != timers.end()) timers.erase(it);
}

void MyTimeManager::Update() {
  // By position: a timer that ends leaves the list at once, so the one after it moves into its
  // place and waits for the next frame.
  for (std::size_t i = 0; i < timers.size(); ++i) timers[i]->Update();
}
