#pragma once
// A scene of boxes whose trigger notifications are journalled, shared by the physics tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/trigger_contacts.hpp"
#include "engine/physics/trigger_listener.hpp"

namespace physicstest {

// Journals "<self> enter <other>", "<self> stay <other>", "<self> exit <other or ->".
class Probe : public engine::Behaviour, public engine::TriggerListener {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(engine::GameObject&)> onEnter;

  void OnTriggerEnter2D(engine::GameObject& other) override {
    Write("enter", other.name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(engine::GameObject& other) override { Write("stay", other.name()); }
  void OnTriggerExit2D(engine::GameObject* other) override { Write("exit", other ? other->name() : "-"); }

 private:
  void Write(const char* what, const std::string& other) {
    journal->push_back(gameObject().name() + " " + what + " " + other);
  }
};

struct ContactScene {
  engine::World world;
  std::vector<std::string> journal;

  ContactScene() { engine::InstallTriggerContacts(world); }

  // A box of `size` centred at `at` (in the parent's space), listening to its contacts.
  engine::GameObject* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size, bool body = false,
                          engine::GameObject* parent = nullptr) {
    engine::GameObject* o = world.CreateObject(name, parent);
    o->rect().anchoredPosition = at;
    o->rect().sizeDelta = size;
    o->AddComponent<engine::BoxCollider2D>();
    if (body) o->AddComponent<engine::Rigidbody2D>();
    o->AddComponent<Probe>()->journal = &journal;
    return o;
  }

  // Runs one frame and returns what was heard during it.
  std::vector<std::string> Frame() {
    journal.clear();
    world.RunFrame(1.0 / 60);
    return journal;
  }
};

}  // namespace physicstest
