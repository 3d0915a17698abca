#pragma once
// The device's language as the plugin SDK's codes, which the ad texts and ad ids depend on.

#include <string>

#include "engine/platform/system_language.hpp"

class EXHelpUtils {
 public:
  static constexpr int StageVisbleBox_Switch_Mask = 1;
  static constexpr int StageVisbleBox_Camera_Mask = 2;

  // "zh-cn", "zh-hk", "jp", "ko" or "en".
  static std::string SystemLanguage();
  static std::string LanguageCode(engine::SystemLanguage language);
};
