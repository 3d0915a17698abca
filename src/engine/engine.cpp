#include "engine/engine.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/trigger_contacts.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/java_bridge.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/display.hpp"
#include "engine/render/window_placement.hpp"
#include "engine/render/sprite_disk_cache.hpp"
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
    // A resized window (or full screen) gives the game a new screen: every canvas lays out for it.
    if (display_) Canvas::LayoutAll(display_->width(), display_->height());
  });
  InstallTriggerContacts(world_);
  // Registered first, so every other drawing step draws over the cleared frame.
  world_.AddSystem(FramePhase::Draw, [this] { BeginDraw(); });
  world_.SetDrawGate([this](bool drawingOn) { return ShouldDraw(drawingOn); });
}

Engine::~Engine() {
  world_.ClearScene();
  world_.FlushDestroys();
  audio_.Shutdown();
  canvasRenderer_.reset();  // canvas drawing: its textures go before the renderer
  if (display_ && display_->window()) SaveWindowPlacement(*prefs_, display_->placement());
  if (display_) display_->Close();
  if (display_) SpriteDiskCache::SetFolder({});  // this engine's folder may be gone after it
  if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

namespace {
// The folder `name` next to the executable (a build tree, an unpacked copy), else in the
// installed data folder (an installed game keeps its executable apart from its data).
// FK_INSTALLED_DATA_DIR is relative to the executable's folder.
std::string BesideExecutableOrInstalled(const std::string& name) {
  std::string base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  const std::string beside = base + name;
#ifdef FK_INSTALLED_DATA_DIR
  std::error_code ignored;
  if (!base.empty() && !std::filesystem::is_directory(beside, ignored)) {
    const std::filesystem::path installed =
        (std::filesystem::path(base) / FK_INSTALLED_DATA_DIR / name).lexically_normal();
    if (std::filesystem::is_directory(installed, ignored)) return installed.string();
  }
#endif
  return beside;
}
}  // namespace

std::string Engine::DefaultAssetsRoot() { return BesideExecutableOrInstalled("assets"); }

std::string Engine::GeneratedAssetsRoot() { return BesideExecutableOrInstalled("generated"); }

bool Engine::Start(std::string& error) {
  display_ = std::make_unique<Display>();
  DisplayOptions options;
  options.headless = config_.headless;
  if (!config_.headless) options.placement = LoadWindowPlacement(*prefs_);
  options.headlessWidth = config_.width;
  options.headlessHeight = config_.height;
  if (!display_->Open(options)) {
    error = display_->error();
    display_.reset();
    return false;
  }
  Canvas::SetDisplaySize(display_->width(), display_->height());
  SpriteDiskCache::SetFolder(app_.CacheFolder().empty() ? std::string() : app_.CacheFolder() + "/sprites");
  // Canvas drawing: registers its step in FramePhase::Draw, after BeginDraw's clear.
  canvasRenderer_ = std::make_unique<CanvasRenderer>(world_, display_->renderer());
  audio_.Init(config_.headless);
  lastCounter_ = SDL_GetPerformanceCounter();
  return true;
}

void Engine::PumpPlatformEvents() {
  if (!display_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) app_.RequestQuit();
    // Shown, exposed, resized ...: what is on screen may need drawing again.
    if (e.type == SDL_WINDOWEVENT) RequestRedraw();
    display_->HandleEvent(e);
    if (IsFullscreenToggle(e) && display_->ToggleFullscreen()) SaveWindowPlacement(*prefs_, display_->placement());
    Input::Get().HandleEvent(e, PointerMapping());
  }
}

ScreenMapping Engine::PointerMapping() const {
  engine::ScreenMapping m;
  if (!display_) return m;
  const SDL_FPoint density = display_->pixelsPerPoint();
  const SDL_Rect& screen = display_->screenRect();
  m.pixelsPerPoint = {density.x, density.y};
  m.windowPoints = {display_->outputWidth() / density.x, display_->outputHeight() / density.y};
  m.origin = {static_cast<float>(screen.x), static_cast<float>(screen.y)};
  return m;
}

bool Engine::IsFullscreenToggle(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode key = e.key.keysym.sym;
  return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

void Engine::BeginDraw() {
  if (!display_) return;
  SDL_Renderer* r = display_->renderer();
  SDL_SetRenderTarget(r, nullptr);
  display_->UseOutputViewport();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the bars around a letterboxed screen
  SDL_RenderClear(r);
  display_->UseScreenViewport();
}

double Engine::MeasureFrameTime() {
  if (virtualClock()) return kVirtualFrameSeconds;
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return seconds;
}

bool Engine::ShouldDraw(bool drawingOn) {
  if (drawEveryFrame_) return true;
  if (!drawingOn) return false;
  if (!canvasRenderer_) return true;
  const std::uint64_t signature = canvasRenderer_->Signature();
  const bool requested = std::exchange(redrawRequested_, false);
  const bool changed = requested || signature != lastSignature_;
  lastSignature_ = signature;
  return changed;
}

void Engine::Frame() {
  const auto start = FrameStats::Clock::now();
  const double dt = MeasureFrameTime();
  world_.RunFrame(dt);
  const bool drawn = world_.lastFrameDrawn();
  double drawSeconds = world_.lastDrawSeconds();
  if (display_ && drawn) {
    if (!pendingScreenshot_.empty()) {
      WritePng(pendingScreenshot_);
      pendingScreenshot_.clear();
    }
    const auto presentStart = FrameStats::Clock::now();
    display_->Present();
    drawSeconds += std::chrono::duration<double>(FrameStats::Clock::now() - presentStart).count();
  }
  audio_.backend().Update(world_.time().realtimeSinceStartup());
  if (collectingStats_) {
    const double total = std::chrono::duration<double>(FrameStats::Clock::now() - start).count();
    stats_.Add(total - drawSeconds, drawn ? std::optional<double>(drawSeconds) : std::nullopt);
  }
  if (!virtualClock() && display_) WaitForNextFrame();
}

void Engine::WaitForNextFrame() {
  // Pace to the target frame rate when the display does not (no vsync, or nothing presented),
  // waking early for input so that a tap is handled at once.
  const double target = 1.0 / std::max(1, app_.TargetFrameRate());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < target) SDL_WaitEventTimeout(nullptr, static_cast<int>((target - spent) * 1000));
}

void Engine::Run(long maxFrames) {
  for (long n = 0; (maxFrames < 0 || n < maxFrames) && !app_.QuitRequested(); ++n) Frame();
}

bool Engine::WritePng(const std::string& file) {
  SDL_Renderer* r = display_->renderer();
  const int w = display_->outputWidth(), h = display_->outputHeight();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  display_->UseOutputViewport();  // the whole window, bars included
  bool ok = shot && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.c_str()) == 0;
  display_->UseScreenViewport();
  if (!ok) LogError("cannot write screenshot '" + file + "': " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

bool Engine::SaveScreenshot(const std::string& file) {
  if (!display_) {
    LogError("cannot write screenshot '" + file + "': nothing is drawn");
    return false;
  }
  if (display_->headless() || !world_.drawing()) {
    if (!world_.drawing()) {
      world_.DrawNow();
      RequestRedraw();  // what was drawn now is not what the frames compare with
    }
    return WritePng(file);  // the surface (or the window's back buffer) holds the frame just drawn
  }
  RequestRedraw();
  pendingScreenshot_ = file;
  Frame();
  return true;
}

void Engine::ShowNow() {
  if (!display_ || display_->headless() || world_.drawing()) return;
  world_.DrawNow();
  display_->Present();
}

}  // namespace engine
