// Instantiating a large template and one frame of a busy world.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/object_template.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"

namespace {

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  float speed = 1;
  engine::Ref<engine::GameObject> target;
  static void Describe(engine::TypeBuilder<Ticker>& t) {
    t.Field("speed", &Ticker::speed).Field("target", &Ticker::target);
  }

 protected:
  void Update() override { ++ticks; }
};
ENGINE_REGISTER_COMPONENT(Ticker);

// 10 groups of 19 items plus their parents: 200 objects, each with a component and a reference.
std::shared_ptr<const engine::ObjectTemplate> TwoHundredObjects() {
  nlohmann::json root = {{"name", "Scene"}, {"children", nlohmann::json::array()}};
  for (int g = 0; g < 10; ++g) {
    nlohmann::json group = {{"name", "group" + std::to_string(g)}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 19; ++i)
      group["children"].push_back(
          {{"name", "item" + std::to_string(i)},
           {"rect", {{"pos", {i * 10, g * 10}}, {"size", {64, 64}}}},
           {"components", {{{"type", "Ticker"}, {"speed", 2.5}, {"target", "group" + std::to_string(g)}}}}});
    root["children"].push_back(group);
  }
  return engine::Templates::Parse("bench", root.dump());
}

void BM_InstantiateTemplate200(benchmark::State& state) {
  engine::World world;
  auto tmpl = TwoHundredObjects();
  for (auto _ : state) {
    engine::GameObject* o = engine::Templates::Instantiate(*tmpl, nullptr, world);
    benchmark::DoNotOptimize(o);
    world.Destroy(o);
    world.FlushDestroys();
  }
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_FrameWith2000Behaviours(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* parent = world.CreateObject("p");
    for (int j = 0; j < 10; ++j) world.CreateObject("c", parent)->AddComponent<Ticker>();
  }
  for (auto _ : state) world.RunFrame(1.0 / 60);
}
BENCHMARK(BM_FrameWith2000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

// Tearing down a scene whose objects all carry behaviours (a list of many records under one
// panel): every removal from the world's behaviour list is constant time, so this grows
// linearly with the count.
void BM_ClearSceneOfBehaviours(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::World world;
    engine::GameObject* panel = world.CreateObject("panel");
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("record", panel)->AddComponent<Ticker>();
    state.ResumeTiming();
    world.ClearScene();
    world.FlushDestroys();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClearSceneOfBehaviours)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
