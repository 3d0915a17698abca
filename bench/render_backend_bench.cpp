// One headless 640 x 1136 frame: 300 turned, tinted sprites and 50 texts already in the cache.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/render/display.hpp"
#include "engine/render/draw.hpp"
#include "engine/render/font.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/texture_cache.hpp"

namespace {

// Rotates the four corners of a square about its centre. With y pointing down, positive degrees
// turn it clockwise: for side 48 and 90 degrees, the corner at (-24, -24) lands at (24, -24) from
// the centre. The corners keep their order round the square, starting from the unturned top left.
engine::PixelQuad Turned(float cx, float cy, float side, float degrees) {
  const float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r), h = side / 2;
  const SDL_FPoint local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  engine::PixelQuad quad;
  for (int i = 0; i < 4; ++i)
    quad.corners[i] = {cx + local[i].x * cs - local[i].y * sn, cy + local[i].x * sn + local[i].y * cs};
  return quad;
}

void BM_HeadlessFrameOfSpritesAndTexts(benchmark::State& state) {
  // Declared before the text renderer that uses its renderer, so it is destroyed after it.
  engine::Display display;
  if (!display.Open({.headless = true})) {
    state.SkipWithError(display.error().c_str());
    return;
  }
  // The process id keeps runs going on at the same time from writing and removing each other's
  // file.
  const std::filesystem::path svgFile =
      std::filesystem::temp_directory_path() / ("fk-bench-" + std::to_string(getpid()) + ".svg");
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before Load reads it.
  std::ofstream(svgFile) << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                            "<circle cx='32' cy='32' r='28' fill='#e8a33d' stroke='#5a2e0e' stroke-width='4'/></svg>";
  const auto sprite = engine::SpriteImage::Load(svgFile.string());
  // Removed before the check below, so the early return leaves no file behind.
  std::filesystem::remove(svgFile);
  auto font = engine::Font::OpenDefault();
  if (!sprite || !font) {
    state.SkipWithError("missing sprite or font");
    return;
  }
  engine::TextRenderer texts(display.renderer(), *font);
  SDL_Renderer* renderer = display.renderer();

  for (auto _ : state) {
    engine::ClearTarget(renderer, {245, 236, 220, 255});
    SDL_Texture* texture = sprite->TextureFor(renderer, 1.0f);
    // Fills 15 columns by 20 rows, the last centre at (608, 1065). Each sprite is turned 7 degrees
    // more than the one before, and alpha runs from 128 to 255, then starts again at i = 128, so
    // it always fits a Uint8.
    for (int i = 0; i < 300; ++i)
      engine::DrawTexturedQuad(renderer, texture, Turned(float(20 + (i % 15) * 42), float(20 + (i / 15) * 55), 48, i * 7.0f),
                               {255, 255, 255, Uint8(128 + i % 128)});
    // The number makes 50 different strings, the same ones every frame, so only the first frame
    // brings new text. Two columns of 25 rows end at y = 1106, inside the frame.
    for (int i = 0; i < 50; ++i)
      texts.Draw("厨房 Kitchen " + std::to_string(i), {.pixelSize = 24},
                 engine::PixelQuad::FromRect({float(10 + (i % 2) * 320), float(10 + (i / 2) * 44), 300, 40}),
                 {40, 40, 40, 255});
    display.Present();  // the software renderer draws the batched frame here
  }
  // A total over the whole run, not per frame: a value that grows with the iterations means texts
  // are being rendered again instead of reused.
  state.counters["text_renders"] = double(texts.renderCount());
}
BENCHMARK(BM_HeadlessFrameOfSpritesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
