/*
 * Brings up the SDK in a fixed order: key, manager, other SDKs, analytics, then ads from a
 * coroutine. Each config goes through LoadConfig, which reads m_Key, so the key must be stored
 * before the first load and still be there for the delayed ads load. An absent config skips only
 * its own step.
 */
#include "sdk/ex_plugin_sdk_util.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/game_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"
#include "sdk/ex_ads_manager.hpp"
#include "sdk/ex_analysis.hpp"
#include "sdk/ov_ads_to_ex_ads_adpater.hpp"
#include "sdk/ov_encrypt.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace {
// The phone build loads its ads units by their plain ids; elsewhere Chinese devices get the "-zh" ones.
#ifdef __ANDROID__
constexpr bool kIsZhAds = false;
#else
constexpr bool kIsZhAds = true;
#endif
}  // namespace

// A missing resource returns quietly, while one that fails decryption or the JSON check is logged
// first.
std::optional<std::string> EXPluginSDKUtil::LoadConfig(const std::string& name) {
  const std::optional<std::string> stored = engine::Resources::LoadText(name);
  if (!stored) return std::nullopt;
  std::optional<std::string> text =
      Orvek::OVEncrypt::DecryptToString(Orvek::OVEncrypt::Bytes(stored->begin(), stored->end()), m_Key);
  // A wrong key rarely fails the length check alone; what it yields is no JSON.
  if (!text || !nlohmann::json::accept(*text)) {
    engine::LogError("plugin SDK config " + name +
                     " does not decrypt to JSON: the config key (FK_CONFIG_KEY) does not match the key it was "
                     "encrypted with; its part of the SDK stays off");
    return std::nullopt;
  }
  return text;
}

void EXPluginSDKUtil::Init(const std::string& key) {
  // Without a game controller nothing starts, and the key is not stored either.
  if (GameController* controller = GameController::Instance()) Init(key, *controller, controller->UIScale());
}

void EXPluginSDKUtil::Init(const std::string& key, engine::Behaviour& host, float uiScale) {
  m_Key.assign(key.begin(), key.end());
  OVPluginSDK::OVPluginSDKMgr::Init();
  if (std::optional<std::string> other = LoadConfig(OtherSDKCfgName)) {
    OVPluginSDK::OVPluginSDKMgr::InitOtherSDK(*other);
    // Added only with the other SDK's config present, so the escape button does not reach
    // ExiteGame without it.
    GameController::EscapeButtonMethod.Add(CallBack::Function(&OVPluginSDK::OVPluginSDKMgr::ExiteGame));
  }
  if (std::optional<std::string> analytics = LoadConfig(AnalyticsCfgName)) {
    OVPluginSDK::OVPluginSDKMgr::InitAnalysis(*analytics);
    EXAnalysis::Init(std::make_shared<EXAnalysisAdpater>());
  }
  host.StartCoroutine(delayInitADS(uiScale));
}

engine::Routine EXPluginSDKUtil::delayInitADS(float uiScale) {
  co_await engine::WaitForSeconds{0.1};
  std::optional<std::string> ads = LoadConfig(ADSCfgName);
  if (!ads) co_return;
  auto adapter = std::make_shared<OVAdsToEXAdsAdpater>();
  // The factor is the inverse of the UI scale: a uiScale of 2 gives 0.5.
  adapter->Init(*ads, 1 / uiScale, kIsZhAds);
  // Published last, so screens see the adapter only after its own Init has returned.
  EXADSManager::Init(adapter);
}
