// One frame of 200 playing animators.
#include <benchmark/benchmark.h>

#include "engine/anim/animatable.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"

namespace {

// Stands in for the clip's fading and resizing target: the "alpha" track needs a colour to write
// to, and this keeps it in a plain field, so no drawing cost enters the measurement.
class AnimBenchGraphic : public engine::Behaviour, public engine::AnimatableColor {
 public:
  engine::Color color;
  engine::Color GetAnimColor() const override { return color; }
  void SetAnimColor(engine::Color c) override { color = c; }
};

class AnimBenchReceiver : public engine::Behaviour {
 public:
  int calls = 0;
  void Tick(int) { ++calls; }
  // The clip's event names its method by the string "Tick", so the name registered here must match
  // the one in kClip.
  static void Describe(engine::TypeBuilder<AnimBenchReceiver>& t) { t.Method("Tick", &AnimBenchReceiver::Tick); }
};
ENGINE_REGISTER_COMPONENT(AnimBenchReceiver);

// A typical scene animation: the object moves and turns while a child fades, blinks and
// resizes; one event per loop.
constexpr const char* kClip = R"({"length": 1, "loop": true,
  "tracks": [{"path": "", "position.x": [[0, 0], [0.5, 120], [1, 0]], "position.y": [[0, 0], [1, 40]],
              "rotation": [[0, 0], [1, 360]], "scale": [[0, 1], [0.5, 1.2], [1, 1]]},
             {"path": "body/glow", "alpha": [[0, 0], [0.5, 1], [1, 0]], "size.x": [[0, 80], [1, 120]],
              "active": [[0, true], [0.9, false]]}],
  "events": [{"time": 0.5, "method": "Tick", "int": 1}]})";

void BM_AdvanceAnimators200(benchmark::State& state) {
  engine::World world;
  // Parsed once, outside the timed loop; all 200 animators are given this same clip.
  auto clip = engine::AnimationClip::Parse("wobble", kClip);
  for (int i = 0; i < 200; ++i) {
    // Created switched off and turned on only at the end of the loop body, when its children,
    // receiver and animator state are in place.
    engine::GameObject* o = world.CreateObject("anim" + std::to_string(i), nullptr, false);
    // The names "body" and "glow" spell the clip's path "body/glow", which starts from the
    // animator's object; renaming either breaks that track's target.
    engine::GameObject* body = world.CreateObject("body", o);
    world.CreateObject("glow", body)->AddComponent<AnimBenchGraphic>();
    o->AddComponent<AnimBenchReceiver>();
    o->AddComponent<engine::Animator>()->AddState(clip);
    o->SetActive(true);
  }
  world.RunFrame(1.0 / 60);  // shows every start pose
  // The clip lasts one second, so it loops about every 60 iterations. The animators start together
  // and stay in step, so their events fall in the same frame rather than being spread evenly.
  for (auto _ : state) world.RunFrame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_AdvanceAnimators200);

}  // namespace
