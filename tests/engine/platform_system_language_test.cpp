/*
 * Checks how text becomes a SystemLanguage along three routes: language codes, locale names, and
 * the environment variables that carry locales. The routes differ on purpose in what they accept:
 * the game's own short codes count as codes but not as locales. Unrecognised codes give nullopt,
 * whereas unrecognised locales give Unknown.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/platform/system_language.hpp"

using engine::SystemLanguage;
using enum engine::SystemLanguage;

namespace {
// Compares by name so that a failure prints something readable, and keeps "no answer" distinct
// from the value Unknown.
std::string Name(std::optional<SystemLanguage> language) {
  return language ? std::string(engine::LanguageName(*language)) : "nullopt";
}
}  // namespace

TEST(PlatformSystemLanguage, ParsesGameAndStandardCodes) {
  // Plain "zh" stays general Chinese; a script or region narrows it, with CN and SG giving
  // Simplified and TW and HK Traditional. Case, the separator and an encoding suffix do not
  // matter, but the language part must match whole: "zhx" and "chinese" fail.
  const std::map<std::string, std::optional<SystemLanguage>> cases = {
      {"ch", ChineseSimplified},
      {"CH", ChineseSimplified},
      {"tw", ChineseTraditional},
      {"jp", Japanese},
      {"kr", Korean},
      {"ko", Korean},
      {"en", English},
      {"zh", Chinese},
      {"zh-CN", ChineseSimplified},
      {"zh_SG", ChineseSimplified},
      {"zh-Hans", ChineseSimplified},
      {"zh_TW", ChineseTraditional},
      {"zh-HK", ChineseTraditional},
      {"zh_Hant", ChineseTraditional},
      {"zh-Hant-CN", ChineseTraditional},  // the script outranks the region
      {"zh_TW.UTF-8", ChineseTraditional},
      {"ja", Japanese},
      {"ja_JP", Japanese},
      {"en-GB", English},
      {"fr", French},
      {"de_AT", German},
      {"es-419", Spanish},
      {"ru", Russian},
      {"pt_BR", Portuguese},
      {"it", Italian},
      {"", std::nullopt},
      {"xx", std::nullopt},
      {"chinese", std::nullopt},
      {"zhx", std::nullopt},
      {"cn", std::nullopt},
  };
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(Name(engine::ParseLanguageCode(code)), Name(expected)) << "code \"" << code << '"';
}

TEST(PlatformSystemLanguage, ReadsLocaleNames) {
  // The encoding after the dot and the modifier after the at sign are ignored. C and POSIX name no
  // language and count as English, while a well-formed locale for a language outside the supported
  // set, such as nl_NL, is Unknown.
  const std::map<std::string, SystemLanguage> cases = {
      {"zh_CN.UTF-8", ChineseSimplified}, {"zh_TW.Big5", ChineseTraditional},
      {"zh_HK", ChineseTraditional},      {"zh.UTF-8", Chinese},
      {"ja_JP.eucJP", Japanese},          {"ko_KR.UTF-8", Korean},
      {"de_DE@euro", German},             {"C", English},
      {"C.UTF-8", English},               {"POSIX", English},
      {"tw_GH", Unknown},  // Twi: the game's own codes are not locales
      {"ch", Unknown},                    {"nl_NL.UTF-8", Unknown},
  };
  for (const auto& [locale, expected] : cases)
    EXPECT_EQ(Name(engine::LanguageFromLocale(locale)), Name(expected)) << locale;
}

TEST(PlatformSystemLanguage, FirstSetVariableDecides) {
  using Env = std::map<std::string, std::string>;
  // LANGUAGE is asked first, and the first entry of its list is taken; LC_ALL and LC_MESSAGES each
  // outrank LANG. An empty variable counts as unset, so the second case moves on to fr_FR. A
  // variable that is set but unrecognised still ends the search: "xx" gives Unknown, not the
  // German from LANG.
  const std::pair<Env, SystemLanguage> cases[] = {
      {{{"LANGUAGE", "ja_JP:en"}, {"LC_ALL", "fr_FR"}, {"LANG", "de_DE"}}, Japanese},
      {{{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE"}}, French},
      {{{"LC_MESSAGES", "zh_TW.UTF-8"}, {"LANG", "de_DE"}}, ChineseTraditional},
      {{{"LC_ALL", "C"}, {"LANG", "zh_CN.UTF-8"}}, English},
      {{{"LANG", "ko_KR.UTF-8"}}, Korean},
      {{{"LANGUAGE", "xx"}, {"LANG", "de_DE"}}, Unknown},
      {{}, Unknown},
  };
  int index = 0;
  for (const auto& [env, expected] : cases) {
    // Plays the part of getenv. The returned pointer refers to the case's own map, which outlives
    // the call.
    const auto lookup = [&env](const char* name) {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(Name(engine::DetectSystemLanguage(lookup)), Name(expected)) << "case " << index++;
  }
}
