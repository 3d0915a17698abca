#pragma once
// Starts the plugin SDK with the game: decrypts the three shipped SDK configs with the config key
// and brings up the other SDKs, analytics and, a tenth of a second later, ads. A missing config (or
// one that does not decrypt) leaves its area off; the rest starts as usual.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"

namespace engine {
class Behaviour;
}

class EXPluginSDKUtil {
 public:
  static constexpr const char* OtherSDKCfgName = "OVOtherSDKCfg";
  static constexpr const char* AnalyticsCfgName = "OVAnalyticsCfg";
  static constexpr const char* ADSCfgName = "OVADSCfg";

  // On the game controller, with its UI scale; once, at start-up.
  static void Init(const std::string& key);
  // `host` runs the delayed ads start; ads get 1 / `uiScale` as their scale factor.
  static void Init(const std::string& key, engine::Behaviour& host, float uiScale);

  // The decrypted text of the config resource `name`; nothing when missing or undecryptable.
  static std::optional<std::string> LoadConfig(const std::string& name);

 private:
  static engine::Routine delayInitADS(float uiScale);

  static inline std::vector<std::uint8_t> m_Key;
};
