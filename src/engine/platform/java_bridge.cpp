/*
 * Carries text messages from any thread to scene objects on the main thread, and reads typed
 * results out of a Value. SendMessage only appends to messages_ under the mutex; DeliverMessages
 * takes the whole batch and looks up each target by name as its turn comes. The installed bridge
 * is an atomic pointer, since calls into Java may come from any thread.
 */
#include "engine/platform/java_bridge.hpp"

#include <atomic>

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine::java {
namespace {
std::atomic<JavaBridge*> g_current{nullptr};

// Looks at root objects only, and the first match wins when names repeat. An object waiting to be
// destroyed is passed over, so a message can reach another root of the same name.
GameObject* FindRoot(const std::string& name) {
  World* world = World::Current();
  if (!world) return nullptr;
  for (const auto& root : world->roots())
    if (root->name() == name && !root->destroyPending()) return root.get();
  return nullptr;
}
}  // namespace

JavaBridge* JavaBridge::Current() { return g_current.load(); }

void JavaBridge::SetCurrent(JavaBridge* bridge) { g_current.store(bridge); }

void JavaBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  std::lock_guard lock(messagesMutex_);
  messages_.push_back({objectName, method, text});
}

void JavaBridge::DeliverMessages() {
  OnFrame();
  std::vector<Message> due;
  {
    std::lock_guard lock(messagesMutex_);
    // Swapping keeps the lock short and releases it before any handler runs. A handler that calls
    // SendMessage would otherwise lock the same non-recursive mutex again.
    due.swap(messages_);
  }
  // Messages a handler sends now wait for the next frame, as they would on a phone.
  for (const Message& m : due) {
    GameObject* target = FindRoot(m.objectName);
    if (!target) {
      LogWarning("java message " + m.method + "(\"" + m.text + "\"): no scene object '" + m.objectName + "'");
      continue;
    }
    if (!target->SendMessage(m.method, m.text))
      LogWarning("java message " + m.method + "(\"" + m.text + "\"): '" + m.objectName + "' has no such method");
  }
}

bool AsBool(const Value& v, bool fallback) {
  const bool* b = std::get_if<bool>(&v);
  return b ? *b : fallback;
}

std::int32_t AsInt(const Value& v, std::int32_t fallback) {
  const std::int32_t* i = std::get_if<std::int32_t>(&v);
  return i ? *i : fallback;
}

// Accepts all three number kinds, unlike AsInt, which answers the fallback for a float or a
// double. Large integers and doubles are rounded to float precision.
float AsFloat(const Value& v, float fallback) {
  if (const float* f = std::get_if<float>(&v)) return *f;
  if (const double* d = std::get_if<double>(&v)) return static_cast<float>(*d);
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return static_cast<float>(*i);
  return fallback;
}

std::string AsString(const Value& v, const std::string& fallback) {
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : fallback;
}

// A Java null and a value of another kind both come back as a null pointer, so callers cannot tell
// them apart.
ObjectRef AsObject(const Value& v) {
  const ObjectRef* o = std::get_if<ObjectRef>(&v);
  return o ? *o : nullptr;
}

}  // namespace engine::java
