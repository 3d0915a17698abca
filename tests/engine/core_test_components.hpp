#pragma once
// Small components that record what happens to them, shared by the core tests.

#include <string>
#include <vector>

#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"

namespace coretest {

// A global journal of lifecycle calls: "Awake:A", "OnEnable:A", ...
std::vector<std::string>& Journal();

class Recorder : public engine::Behaviour {
 public:
  int updates = 0;
  std::function<void()> onUpdate;

 protected:
  std::string Name() const { return gameObject().name(); }
  void Awake() override { Journal().push_back("Awake:" + Name()); }
  void OnEnable() override { Journal().push_back("OnEnable:" + Name()); }
  void Start() override { Journal().push_back("Start:" + Name()); }
  void Update() override {
    ++updates;
    Journal().push_back("Update:" + Name());
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Journal().push_back("LateUpdate:" + Name()); }
  void OnDisable() override { Journal().push_back("OnDisable:" + Name()); }
  void OnDestroy() override { Journal().push_back("OnDestroy:" + Name()); }
};

enum class Mood { Calm, Angry = 5 };

// A component with one field of each template-settable kind.
class Sample : public engine::Behaviour {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string text;
  Mood mood = Mood::Calm;
  engine::Vec2 offset;
  engine::Vec3 where;
  engine::Color tint;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> pot;  // left unset in templates: binds by name
  engine::Ref<Sample> other;
  std::vector<engine::Ref<engine::GameObject>> hideList;
  std::vector<Mood> moods;
  std::vector<std::string> calls;

  void Ping() { calls.push_back("Ping"); }
  void SetCount(int v) { count = v; calls.push_back("SetCount"); }
  void SetSpeed(float v) { speed = v; }
  void Say(std::string v) { calls.push_back(v); }
  void Feel(Mood m) { mood = m; }

  static void Describe(engine::TypeBuilder<Sample>& t);
};

}  // namespace coretest

ENGINE_ENUM_NAMES(coretest::Mood, {"Calm", coretest::Mood::Calm}, {"Angry", coretest::Mood::Angry});
