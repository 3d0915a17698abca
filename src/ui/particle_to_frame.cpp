/*
 * Records the main canvas as numbered transparent PNG files. Start fixes the picture size, the
 * folder and the time scale to return to, so it must run before any capture. Each Update then
 * starts a CaptureFrame coroutine, which freezes time, waits for the end of the frame, draws the
 * canvas on black and on white through DrawOn, merges the two with ComposePixel and saves the
 * result. The coroutine advances currentIndex, and Update reads it to decide when to stop.
 */
#include "ui/particle_to_frame.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "ui/ui_utils.hpp"

namespace {

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

SDL_Renderer* CurrentRenderer() {
  engine::CanvasRenderer* canvasRenderer = engine::CanvasRenderer::Current();
  return canvasRenderer ? canvasRenderer->renderer() : nullptr;
}

// The canvas drawn into `target` on a plain background, read back as pixels.
std::optional<engine::RgbaImage> DrawOn(SDL_Color background, engine::RenderTexture& target,
                                        const ParticleToFrame& tool) {
  engine::CanvasRenderer* canvasRenderer = engine::CanvasRenderer::Current();
  engine::Canvas* canvas = engine::Canvas::Main();
  if (!canvasRenderer || !canvas ||
      !canvasRenderer->RenderToTexture(canvas->gameObject(), target, engine::TextureFraming::Screen, background))
    return std::nullopt;
  SDL_Renderer* renderer = canvasRenderer->renderer();
  // GetTex2D reads whichever target is current, so `target` has to be selected for the read. The
  // previous target and clip state are remembered first so that later drawing is unaffected.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_SetRenderTarget(renderer, target.texture());
  engine::RgbaImage pixels = tool.GetTex2D();
  SDL_SetRenderTarget(renderer, previous);
  // The clip is restored after the target because it applies to the current one. Passing null
  // turns clipping off, which differs from setting an empty rectangle.
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  return pixels;
}

// Clamping comes before the cast, so 1.4 becomes 255 instead of wrapping; 0.5 is 127.5 and rounds
// to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void ParticleToFrame::Describe(engine::TypeBuilder<ParticleToFrame>& t) {
  t.Field("folder", &ParticleToFrame::folder)
      .Field("frameRate", &ParticleToFrame::frameRate)
      .Field("frameCount", &ParticleToFrame::frameCount);
}
ENGINE_REGISTER_COMPONENT(ParticleToFrame);

void ParticleToFrame::Start() {
  // The renderer's output size is preferred; the canvas's screen size serves only when there is no
  // renderer.
  if (SDL_Renderer* renderer = CurrentRenderer()) {
    SDL_GetRendererOutputSize(renderer, &width, &height);
  } else if (const engine::Canvas* canvas = engine::Canvas::Main()) {
    width = static_cast<int>(canvas->screenSize().x);
    height = static_cast<int>(canvas->screenSize().y);
  }
  engine::Time& clock = gameObject().world().time();
  clock.SetCaptureFramerate(frameRate);
  const std::string relative = folder + "/" + gameObject().name();
  if (engine::AppServices* app = engine::AppServices::Current()) {
    realFolder = app->DataPath(relative);
  } else {
    engine::LogWarning("ParticleToFrame: no data folder; recording into '" + relative + "' below the working folder");
    realFolder = relative;
  }
  if (!engine::fs::IsDirectory(realFolder)) engine::fs::CreateDirectory(realFolder);
  // Must be read before the first capture sets the scale to 0, as CaptureFrame restores this
  // value.
  originaltimescaleTime = static_cast<float>(clock.timeScale());
  exportCamera = engine::Camera::Main();
  currentTime = 0;
}

void ParticleToFrame::Update() {
  currentTime += static_cast<float>(gameObject().world().time().deltaTime());
  if (over) return;
  // The index counts captures already numbered, so a frameCount of 100 stops after 0100.png. A
  // fractional count rounds up: 2.5 still allows captures at indexes 0, 1 and 2, giving three
  // pictures.
  if (static_cast<float>(currentIndex) >= frameCount) {
    over = true;
    return;
  }
  StartCoroutine(CaptureFrame());
}

// Reads the current render target, which the caller must have selected and which must be at least
// width x height. If nothing can be read, the new image is returned unfilled.
engine::RgbaImage ParticleToFrame::GetTex2D() const {
  engine::RgbaImage out(width, height);
  SDL_Renderer* renderer = CurrentRenderer();
  const std::optional<engine::RgbaImage> drawn = renderer ? engine::ReadRenderedPixels(renderer) : std::nullopt;
  if (!drawn) return out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.Set(x, y, drawn->Get(x, y));
  return out;
}

// An opaque pixel looks the same on both backgrounds, so the difference is 0 and alpha is 1.
// Half-transparent red gives about (128, 0, 0) on black and (255, 127, 127) on white: alpha is 1 -
// (1 - 0.502), or 128, and adding 0.4 (102 steps) makes the colour (230, 102, 102).
SDL_Color ParticleToFrame::ComposePixel(SDL_Color b, SDL_Color w) {
  const auto brightest = [](SDL_Color c) { return static_cast<float>(std::max({c.r, c.g, c.b})) / 255.0f; };
  const float alpha = 1 - (brightest(w) - brightest(b));
  // Without this exit an untouched background pixel would be lifted to grey (102, 102, 102) behind
  // its zero alpha.
  if (alpha == 0) return {0, 0, 0, 0};
  const auto lifted = [](std::uint8_t channel) { return ToByte(static_cast<float>(channel) / 255.0f + 0.4f); };
  return {lifted(b.r), lifted(b.g), lifted(b.b), ToByte(alpha)};
}

engine::Routine ParticleToFrame::CaptureFrame() {
  engine::Time& clock = gameObject().world().time();
  // Time stops before the wait so that both drawings show the same moment.
  clock.SetTimeScale(0);
  co_await engine::WaitForEndOfFrame{};

  // Counting before naming makes the first file 0001.png. A failed capture uses up its number too,
  // so recording still ends after the set number of attempts.
  ++currentIndex;
  char name[32];
  std::snprintf(name, sizeof name, "/%04d.png", currentIndex);
  const std::string path = realFolder + name;
  UIUtils::Log(path);

  SDL_Renderer* renderer = CurrentRenderer();
  // Both stay null without a renderer, which leads to the error branch below.
  std::unique_ptr<engine::RenderTexture> blackTarget, whiteTarget;
  if (renderer) {
    blackTarget = engine::RenderTexture::Create(renderer, width, height);
    whiteTarget = engine::RenderTexture::Create(renderer, width, height);
  }
  const std::optional<engine::RgbaImage> onBlack = blackTarget ? DrawOn(kBlack, *blackTarget, *this) : std::nullopt;
  const std::optional<engine::RgbaImage> onWhite = whiteTarget ? DrawOn(kWhite, *whiteTarget, *this) : std::nullopt;
  if (onBlack && onWhite) {
    engine::RgbaImage output(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) output.Set(x, y, ComposePixel(onBlack->Get(x, y), onWhite->Get(x, y)));
    engine::SavePng(output, path);
  } else {
    engine::LogError("ParticleToFrame: could not draw the camera's picture for " + path);
  }
  // Reached after success and failure alike; otherwise a failed drawing would leave the game
  // frozen.
  clock.SetTimeScale(originaltimescaleTime);
}
