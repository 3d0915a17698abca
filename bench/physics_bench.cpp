// One trigger-contact step over a screenful of colliders: 60 boxes on a grid, every fourth a
// body, neighbours overlapping, a few turned.

#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/trigger_contacts.hpp"

namespace {

void BM_TriggerContactsStep60(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* o = world.CreateObject("box" + std::to_string(i));
    o->rect().anchoredPosition = {static_cast<float>(i % 10) * 80, static_cast<float>(i / 10) * 80};
    o->rect().localEulerAngles.z = static_cast<float>(i % 3) * 15;
    o->AddComponent<engine::BoxCollider2D>();
    if (i % 4 == 0) o->AddComponent<engine::Rigidbody2D>();
  }
  engine::TriggerContacts contacts(world);
  contacts.Step();
  for (auto _ : state) {
    contacts.Step();
    benchmark::DoNotOptimize(contacts.contactCount());
  }
  state.counters["contacts"] = static_cast<double>(contacts.contactCount());
}
BENCHMARK(BM_TriggerContactsStep60);

}  // namespace
