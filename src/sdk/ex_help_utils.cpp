/*
 * Turns the platform's language into one of five codes through a switch, taking English when there
 * are no app services.
 */
#include "sdk/ex_help_utils.hpp"

#include "engine/platform/app_services.hpp"

std::string EXHelpUtils::SystemLanguage() {
  const engine::AppServices* app = engine::AppServices::Current();
  return LanguageCode(app ? app->Language() : engine::SystemLanguage::English);
}

std::string EXHelpUtils::LanguageCode(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    // Chinese without a stated script counts as simplified.
    case L::Chinese:
    case L::ChineseSimplified: return "zh-cn";
    case L::ChineseTraditional: return "zh-hk";
    case L::Japanese: return "jp";
    case L::Korean: return "ko";
    default: return "en";
  }
}
