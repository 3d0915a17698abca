/*
 * Brings the game up in a fixed order, then serves it frame by frame: a click effect on a press,
 * the event manager and scheduler, and the Back key. OnAwake prepares the data, timing and channel
 * table before the frames are initialised, and OnStart picks the language before it opens the main
 * frame. The remaining methods open a hint node or a web address on request, and do nothing when
 * the level, index or platform services they need are absent.
 */
#include "core/game_controller.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/texture_cache.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"
#include "sdk/channel_info_vo.hpp"
#include "sdk/channel_manager.hpp"
#include "sdk/ex_plugin_sdk_util.hpp"
#include "timing/ov_event_manager.hpp"
#include "timing/ov_schedule.hpp"
#include "ui/click_effects_manager.hpp"
#include "ui/input_utils.hpp"

#ifndef FK_CONFIG_KEY
#define FK_CONFIG_KEY "vektorbliss"
#endif

namespace {

// A screen point in the canvas rectangle's local units, seen through the frame manager's UI
// camera (the canvas's own view when it has none).
bool ScreenToCanvasPoint(const FrameManager& frames, engine::Vec2 screen, engine::Vec2& local) {
  if (!frames.canvas) return false;
  const engine::RectTransform& rect = frames.canvas->rect();
  if (!frames.mainCamera) return frames.canvas->ScreenToLocal(rect, screen, local);
  const engine::Affine2D toWorld = rect.LocalToWorld();
  // A canvas flattened to zero on an axis has no inverse, so no local point exists and the caller
  // makes no effect.
  if (toWorld.Determinant() == 0) return false;
  local = toWorld.Inverse().Apply(frames.mainCamera->ScreenToWorldPoint(screen));
  return true;
}

}  // namespace

// Registers these three by name with the type registry. The language and UI scale stay out because
// OnStart and OnAwake compute them on each start.
void GameController::Describe(engine::TypeBuilder<GameController>& t) {
  t.Field("isInput", &GameController::isInput)
      .Field("maxLevel", &GameController::maxLevel)
      .Field("androidName", &GameController::androidName);
}
ENGINE_REGISTER_COMPONENT(GameController);

// Built on the first call and kept for the rest of the process, so callers may hold the reference.
const std::string& GameController::m_EncryptKey() {
  static const std::string key = FK_CONFIG_KEY;
  return key;
}

std::string GameController::LanguageCode(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::Chinese:
    case L::ChineseSimplified:
    case L::ChineseTraditional: return "ch";
    case L::Japanese: return "jp";
    default: return "en";
  }
}

// Compares the screen's long-to-short ratio with 1136:640. On a portrait 1080 x 2340 screen the
// ratio is 2.17 and 1136 / 2.17 is about 524, below 640, so width limits: 640 / 1080 = 0.59. On
// 768 x 1024 it is 1.33, giving 852, so height limits: 1136 / 1024 = 1.11.
float GameController::ComputeUIScale(float w, float h) {
  const float r = w > h ? w / h : h / w;
  return 1136.0f / r < 640.0f ? 640.0f / w : 1136.0f / h;
}

std::string GameController::ChannelConfigPath(const std::string& channelName) {
  static const std::map<std::string, std::string> kChannels = {
      {"appstore", "Config/ChannelAppStoreCfg"}, {"googleplay", "Config/ChannelGooglePlayCfg"},
      {"taptap", "Config/ChannelTapTapCfg"},     {"oppo", "Config/ChannelOppoCfg"},
      {"vivo", "Config/ChannelVivoCfg"},         {"m4399", "Config/ChannelM4399Cfg"},
      {"review", "Config/ChannelReviewNoAdsCfg"}};
  auto it = kChannels.find(channelName);
  return it == kChannels.end() ? "Config/ChannelDefualtCfg" : it->second;
}

void GameController::OnAwake() {
  engine::AppServices* app = engine::AppServices::Current();
  if (app) {
    app->SetTargetFrameRate(60);
    app->SetRunInBackground(true);
    // One finger at a time, in step with Update, which reads pointer 0 alone.
    app->SetMultiTouch(false);
  }
  DataManage::Instance().Init();
  // The title, the bar, the pop-ups and their worded buttons come back in every level: their
  // textures stay when a level's are released.
  engine::SpriteImage::KeepTexturesUnder("Sprites/Com/");
  engine::SpriteImage::KeepTexturesUnder("Sprites/Langs/");
  // Assigning fresh objects also drops any scheduler and event manager left from an earlier run in
  // this process.
  Orvek::OVSchedule::SP = std::make_unique<Orvek::OVSchedule>();
  Orvek::OVEventManager::SP = std::make_unique<Orvek::OVEventManager>();
  engine::Engine* eng = engine::Engine::Current();
  // Without a display the reference size stands in, which makes the scale 1.
  const float w = eng && eng->display() ? static_cast<float>(eng->display()->width()) : 640.0f;
  const float h = eng && eng->display() ? static_cast<float>(eng->display()->height()) : 1136.0f;
  m_UIScale = ComputeUIScale(w, h);
  EXPluginSDKUtil::Init(m_EncryptKey());
  // The channel comes from the plugin SDK; its table must be filled before any frame builds
  // objects marked with a ChannelLink. The table loads once a run: one of an earlier run in this
  // process goes first.
  OVChannel::ChannelInfoVoCfgMgr::SP().Clear();
  OVChannel::ChannelManager::SP().Init(ChannelConfigPath(OVChannel::ChannelManager::ChannelName()));
  if (FrameManager* frames = FrameManager::Instance()) frames->Init();
}

void GameController::OnStart() {
  engine::AppServices* app = engine::AppServices::Current();
  gameLanguage = LanguageCode(app ? app->Language() : engine::SystemLanguage::English);
  if (FrameManager* frames = FrameManager::Instance()) frames->OpenFrame<MainFrame>(false);
}

// The effect needs a new press, an open input gate and a pointer over UI tagged "Contact". With
// nothing tagged under the pointer the optional is empty and compares unequal, so no effect
// appears.
void GameController::Update() {
  if (!InputUtils::OnPressed(0) || !isInput) return;
  const std::optional<std::string> tag = InputUtils::PointerUITag();
  FrameManager* frames = FrameManager::Instance();
  engine::Vec2 local;
  if (frames && ScreenToCanvasPoint(*frames, InputUtils::GetTouchPosition(0), local) && tag == "Contact")
    ClickEffectsManager::Instance().Create(local.x, local.y);
}

// Order matters within the frame: events are handled first, then scheduled work advances by the
// frame's delta time, and Back handlers run last, seeing the results of both.
void GameController::LateUpdate() {
  if (Orvek::OVEventManager::SP) Orvek::OVEventManager::SP->Update();
  if (Orvek::OVSchedule::SP)
    Orvek::OVSchedule::SP->Update(static_cast<float>(gameObject().world().time().deltaTime()));
  if (engine::Input::Get().GetKeyDown(engine::Key::Escape) && !EscapeButtonMethod.empty())
    EscapeButtonMethod.Invoke();
}

// Looks up the current level's record by id, not by position in the list. Its hint flag chooses
// between the two nodes; an id with no record, which may include the initial 0, opens nothing.
void GameController::OpenTiShi() {
  const auto& levels = DataManage::Instance().levelList;
  auto it = std::find_if(levels.begin(), levels.end(), [this](const LevelData& l) { return l.id == curLevel_; });
  if (it == levels.end()) return;
  NodeManager::OpenNode(it->hint ? "HintNode" : "GetHintNode", true, true);
}

// The object's name is the index into androidName: "2" opens the third entry. A name that doesn't
// start with a number, or is too large, makes stoul throw and is ignored; "-1" wraps to a huge
// value, which the size check rejects.
void GameController::OtherGame(engine::GameObject* go) {
  if (!go) return;
  std::size_t index = 0;
  try {
    index = static_cast<std::size_t>(std::stoul(go->name()));
  } catch (...) {
    return;
  }
  if (index < androidName.size())
    if (auto* app = engine::AppServices::Current()) app->OpenURL(UtilPath::androidOtherURL + androidName[index]);
}

void GameController::MoerGame() {
  if (auto* app = engine::AppServices::Current()) app->OpenURL(UtilPath::androidMoreURL);
}

void GameController::DianZan() {
  if (auto* app = engine::AppServices::Current()) app->OpenURL(UtilPath::androidFavoURL);
}
