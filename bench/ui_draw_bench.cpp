// One headless frame of a busy screen through the real canvas drawing: 300 sprite images (a few
// shared vector sprites, some rotated, some half-transparent) and 50 texts in mixed scripts, at
// the reference size and at a large phone's. Caches are warm after the first frame, as in play.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/resources.hpp"
#include "engine/engine.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace {
using engine::GameObject;

void BuildScreen(engine::World& world) {
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const char* sprites[] = {"sprites/red_square", "sprites/pot", "sprites/ring", "sprites/bar"};
  for (int i = 0; i < 300; ++i) {
    GameObject* o = world.CreateObject("Image" + std::to_string(i), canvas);
    o->rect().anchoredPosition = {float(i % 15) * 40 - 280, float(i / 15) * 50 - 500};
    o->rect().sizeDelta = {60, 60};
    o->rect().localEulerAngles.z = float(i % 7) * 10;
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::SpriteImage>(sprites[i % 4]);
    image->color = {1, 1, 1, i % 3 == 0 ? 0.5f : 1.0f};
  }
  const char* texts[] = {"厨房 Kitchen", "Stir the soup", "こんにちは", "안녕하세요", "五十个厨房"};
  for (int i = 0; i < 50; ++i) {
    GameObject* o = world.CreateObject("Text" + std::to_string(i), canvas);
    o->rect().anchoredPosition = {float(i % 5) * 120 - 240, float(i / 5) * 100 - 450};
    o->rect().sizeDelta = {120, 60};
    auto* text = o->AddComponent<engine::Text>();
    text->text = std::string(texts[i % 5]) + " " + std::to_string(i);
    text->fontSize = 24;
    text->alignment = engine::TextAnchor::MiddleCenter;
  }
}

void BM_UiDrawFrame(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("fk-ui-draw-bench-" + std::to_string(getpid()));
  {
    engine::EngineConfig config;
    config.headless = true;
    config.width = static_cast<int>(state.range(0));
    config.height = static_cast<int>(state.range(1));
    config.assetsRoot = FK_TEST_DIR "/fixtures";
    config.dataDir = data.string();
    engine::Engine eng(config);
    std::string error;
    if (!eng.Start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    BuildScreen(eng.world());
    eng.Frame();  // rasterises the sprites and lays out the texts once
    for (auto _ : state) eng.Frame();
    state.counters["graphics"] = static_cast<double>(eng.canvasRenderer()->drawnCount());
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_UiDrawFrame)->Args({640, 1136})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
