/*
 * Swaps full-screen frames under the canvas and fits the canvas to the screen. OpenFrame builds
 * the new frame first and only then destroys the old ones, so a failed build leaves the shown
 * frame in place. currentFrame_ holds a level and mainFrame_ another kind of frame; OpenFrame
 * clears both before it sets one. Init has to run once before Update follows changes of the screen
 * size.
 */
#include "screens/frame_manager.hpp"

#include "audio/audio_manager.hpp"
#include "core/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/level_frame.hpp"
#include "ui/ui_utils.hpp"

void FrameManager::Describe(engine::TypeBuilder<FrameManager>& t) {
  t.Field("canvas", &FrameManager::canvas).Field("mainCamera", &FrameManager::mainCamera);
}
ENGINE_REGISTER_COMPONENT(FrameManager);

FrameManager* FrameManager::Instance() {
  if (!instance) {
    engine::World* world = engine::World::Current();
    engine::GameObject* holder = world ? world->FindDeep("Canvas") : nullptr;
    instance = holder ? holder->GetComponent<FrameManager>() : nullptr;
  }
  return instance.get();
}

void FrameManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

LevelFrame* FrameManager::CurrentFrame() const { return dynamic_cast<LevelFrame*>(currentFrame_.get()); }

void FrameManager::SetCurrentFrame(LevelFrame* frame) { currentFrame_ = frame; }

void FrameManager::Init() {
  if (!canvas) return;
  const engine::Vec2 screen = canvas->screenSize();
  const engine::Vec2 ref = canvas->referenceResolution;
  // Matches the side that is scarcer, so the whole reference area fits. With a 1000 x 2000
  // reference, a 500 x 1500 screen gives 3 > 2, so the width decides: the scale is 500 / 1000 =
  // 0.5, and 2000 units need 1000 of the 1500 pixels.
  if (screen.y / screen.x > ref.y / ref.x) {  // relatively taller than the reference
    canvas->matchWidthOrHeight = 0;
    canvasScale = screen.x / ref.x;
  } else {
    canvas->matchWidthOrHeight = 1;
    canvasScale = screen.y / ref.y;
  }
  canvas->Layout(static_cast<int>(screen.x), static_cast<int>(screen.y));
  scaledFor_ = screen;
}

void FrameManager::Update() {
  if (canvas && scaledFor_.x > 0 && canvas->screenSize() != scaledFor_) Init();
}

Frame* FrameManager::CreateFrame(const std::string& frameName, bool isLevel) {
  if (frameName.empty() || !canvas) return nullptr;
  const std::string loadPath = std::string("Frames/") + (isLevel ? "Levels/" : "") + frameName;
  engine::GameObject* made = ResourcesManager::Instance()->GetSceneObject(loadPath, frameName, nullptr);
  if (!made) return nullptr;
  UIUtils::AttachAndReset(made, &canvas->gameObject());
  Frame* frame = made->GetComponent<Frame>();
  if (!frame) {
    engine::LogError("frame template '" + loadPath + "' has no frame component");
    gameObject().world().Destroy(made);
    return nullptr;
  }
  // First among the canvas's children, so that siblings such as the tip layer stay in front of it.
  made->SetAsFirstSibling();
  return frame;
}

void FrameManager::DestroyFrame(Frame* frame) {
  frame->Close();
  // Temporary sounds belong to the frame being left.
  if (AudioManager* audio = AudioManager::Instance()) audio->ClearAllTempAudio();
  gameObject().world().Destroy(&frame->gameObject());
}

Frame* FrameManager::OpenFrame(const std::string& framePath, bool isLevel, const CallBack& finishCallback) {
  Frame* frame = CreateFrame(framePath, isLevel);
  if (!frame) return nullptr;
  if (Frame* level = currentFrame_.get()) DestroyFrame(level);
  if (Frame* main = mainFrame_.get()) DestroyFrame(main);
  currentFrame_ = nullptr;
  mainFrame_ = nullptr;
  if (isLevel) {
    if (auto* level = dynamic_cast<LevelFrame*>(frame)) currentFrame_ = level;
    else engine::LogError("frame '" + framePath + "' was opened as a level but is not a level frame");
  } else {
    mainFrame_ = frame;
  }
  // The base Init hides the frame and Open shows it, so the order matters; finishCallback runs
  // when the new frame is already recorded and open.
  frame->Init();
  frame->Open();
  if (finishCallback) finishCallback();
  return frame;
}

void FrameManager::ResetFrame() {
  if (LevelFrame* level = CurrentFrame()) OpenFrame(level->gameObject().name(), true);
}
