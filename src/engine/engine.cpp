#include "engine/engine.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/trigger_contacts.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/java_bridge.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;

AppServicesOptions ServicesOptions(const EngineConfig& c) {
  AppServicesOptions o;
  o.dataDir = c.dataDir;
  o.language = c.language;
  o.headless = c.headless;
  return o;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), app_(ServicesOptions(config_)), previous_(g_current) {
  g_current = this;
  fs::IgnoreFileSizeSignal();  // a save past `ulimit -f` fails and is told, instead of killing the game
  AppServices::SetCurrent(&app_);
  Resources::SetRoot(config_.assetsRoot.empty() ? DefaultAssetsRoot() : config_.assetsRoot);
  Resources::AddFallbackRoot(GeneratedAssetsRoot());
  prefs_ = std::make_unique<Preferences>(app_.DataPath("prefs.json"));
  Input::Get().Reset();
  Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::string& file, const std::string& path) {
    AudioSystem* system = AudioSystem::Current();  // the loader outlives any one engine
    auto clip = system ? system->GetClip(file) : nullptr;
    if (clip) clip->SetResourcePath(path);
    return clip;
  });
  world_.AddSystem(FramePhase::Input, [this] {
    if (java::JavaBridge* bridge = java::JavaBridge::Current()) bridge->DeliverMessages();
    PumpPlatformEvents();
    Input::Get().BeginFrame();
    if (Canvas* canvas = Canvas::Main(); canvas && display_)
      if (canvas->screenSize().x != display_->width() || canvas->screenSize().y != display_->height())
        canvas->Layout(display_->width(), display_->height());
    if (display_) Canvas::SetDisplaySize(display_->width(), display_->height());
  });
  InstallTriggerContacts(world_);
  // Registered first, so every other drawing step draws over the cleared frame.
  world_.AddSystem(FramePhase::Draw, [this] { BeginDraw(); });
}

Engine::~Engine() {
  world_.ClearScene();
  world_.FlushDestroys();
  audio_.Shutdown();
  canvasRenderer_.reset();  // canvas drawing: its textures go before the renderer
  if (display_) display_->Close();
  if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

std::string Engine::DefaultAssetsRoot() {
  if (char* base = SDL_GetBasePath()) {
    std::string root = std::string(base) + "assets";
    SDL_free(base);
    return root;
  }
  return "assets";
}

std::string Engine::GeneratedAssetsRoot() {
  if (char* base = SDL_GetBasePath()) {
    std::string root = std::string(base) + "generated";
    SDL_free(base);
    return root;
  }
  return "generated";
}

bool Engine::Start(std::string& error) {
  display_ = std::make_unique<Display>();
  DisplayOptions options;
  options.headless = config_.headless;
  options.headlessWidth = config_.width;
  options.headlessHeight = config_.height;
  if (!display_->Open(options)) {
    error = display_->error();
    display_.reset();
    return false;
  }
  Canvas::SetDisplaySize(display_->width(), display_->height());
  // Canvas drawing: registers its step in FramePhase::Draw, after BeginDraw's clear.
  canvasRenderer_ = std::make_unique<CanvasRenderer>(world_, display_->renderer());
  audio_.Init(config_.headless);
  lastCounter_ = SDL_GetPerformanceCounter();
  return true;
}

void Engine::PumpPlatformEvents() {
  if (!display_) return;
  SDL_Event e;
  const Vec2 size{static_cast<float>(display_->width()), static_cast<float>(display_->height())};
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) app_.RequestQuit();
    display_->HandleEvent(e);
    Input::Get().HandleEvent(e, size);
  }
}

void Engine::BeginDraw() {
  if (!display_) return;
  SDL_Renderer* r = display_->renderer();
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // letterbox colour around the canvas
  SDL_RenderClear(r);
}

double Engine::MeasureFrameTime() {
  if (config_.headless) return kVirtualFrameSeconds;
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return seconds;
}

void Engine::Frame() {
  const double dt = MeasureFrameTime();
  world_.RunFrame(dt);
  if (display_) {
    if (!pendingScreenshot_.empty()) {
      WritePng(pendingScreenshot_);
      pendingScreenshot_.clear();
    }
    display_->Present();
  }
  audio_.backend().Update(world_.time().realtimeSinceStartup());
  if (!config_.headless && display_) {
    // Pace to the target frame rate when the display does not (no vsync).
    const double target = 1.0 / std::max(1, app_.TargetFrameRate());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
  }
}

void Engine::Run(long maxFrames) {
  for (long n = 0; (maxFrames < 0 || n < maxFrames) && !app_.QuitRequested(); ++n) Frame();
}

bool Engine::WritePng(const std::string& file) {
  SDL_Renderer* r = display_->renderer();
  const int w = display_->width(), h = display_->height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = shot && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.c_str()) == 0;
  if (!ok) LogError("cannot write screenshot '" + file + "': " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

bool Engine::SaveScreenshot(const std::string& file) {
  if (!display_) {
    LogError("cannot write screenshot '" + file + "': nothing is drawn");
    return false;
  }
  if (display_->headless()) {
    if (!world_.drawing()) world_.DrawNow();
    return WritePng(file);  // the surface keeps the last frame
  }
  pendingScreenshot_ = file;
  Frame();
  return true;
}

}  // namespace engine
