#pragma once
// The user's language, from a command-line code or from the POSIX locale environment.

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
  Unknown,
  Chinese,  // no script or region given
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  English,
  French,
  German,
  Spanish,
  Russian,
  Italian,
  Portuguese,
};

std::string_view LanguageName(SystemLanguage language);

// A code given on the command line: the game's own "ch", "tw", "jp", "kr" as well as standard
// tags and locale names ("zh", "zh-Hant", "zh_TW.UTF-8", "ja", "fr", ...). Case-insensitive.
std::optional<SystemLanguage> ParseLanguageCode(std::string_view code);

// A locale name as found in the environment ("zh_CN.UTF-8", "de_DE@euro", "C"). The game's own
// codes are not accepted here: as locales they name other languages ("tw" is Twi).
SystemLanguage LanguageFromLocale(std::string_view locale);

// Reads the first set of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG.
using EnvLookup = std::function<const char*(const char* name)>;
SystemLanguage DetectSystemLanguage(const EnvLookup& getEnv);
SystemLanguage DetectSystemLanguage();  // the process environment

}  // namespace engine
