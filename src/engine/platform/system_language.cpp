/*
 * Turns a language code or locale name into a SystemLanguage. Input is first normalized, then its
 * first subtag is looked up in a table, with Chinese decided by the subtags after it. Command-line
 * codes are tried against the game codes before that; locales from the environment are not.
 * Detection takes the environment as a function, so the same logic runs on whatever lookup the
 * caller supplies.
 */
#include "engine/platform/system_language.hpp"

#include <cstdlib>
#include <string>

namespace engine {
namespace {
using enum SystemLanguage;

struct Code {
  std::string_view code;
  SystemLanguage language;
};

// Entries must be in the form Normalize produces, since they are compared exactly. "zh" is missing
// because ParseStandard handles it before searching here.
constexpr Code kStandardCodes[] = {
    {"ja", Japanese}, {"ko", Korean},  {"en", English},   {"fr", French},     {"de", German},
    {"es", Spanish},  {"ru", Russian}, {"it", Italian},   {"pt", Portuguese},
    {"c", English},   {"posix", English},  // the untranslated default locale
};

constexpr Code kGameCodes[] = {
    {"ch", ChineseSimplified}, {"tw", ChineseTraditional}, {"jp", Japanese}, {"kr", Korean}};

// Lower case, '-' as '_', without the ".encoding" and "@modifier" parts of a locale name.
std::string Normalize(std::string_view text) {
  // "zh-Hant" becomes "zh_hant" and "zh_TW.UTF-8" becomes "zh_tw".
  std::string tag(text.substr(0, text.find_first_of(".@")));
  for (char& c : tag) {
    if (c == '-') c = '_';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return tag;
}

// The script subtag decides first ("zh_Hant_CN" is traditional), then the region.
SystemLanguage ChineseVariant(std::string_view subtags) {
  SystemLanguage byRegion = Chinese;
  while (!subtags.empty()) {
    const auto end = subtags.find('_');
    const std::string_view tag = subtags.substr(0, end);
    if (tag == "hans") return ChineseSimplified;
    if (tag == "hant") return ChineseTraditional;
    // A region is only noted, because a script may still follow: "tw_hans" ends as simplified.
    if (tag == "cn" || tag == "sg" || tag == "my") byRegion = ChineseSimplified;
    if (tag == "tw" || tag == "hk" || tag == "mo") byRegion = ChineseTraditional;
    subtags = end == std::string_view::npos ? "" : subtags.substr(end + 1);
  }
  return byRegion;
}

std::optional<SystemLanguage> ParseStandard(const std::string& tag) {
  const std::string_view text = tag;
  const auto split = text.find('_');
  const std::string_view language = text.substr(0, split);
  if (language == "zh") return ChineseVariant(split == text.npos ? "" : text.substr(split + 1));
  for (const auto& entry : kStandardCodes)
    if (language == entry.code) return entry.language;
  return std::nullopt;
}
}  // namespace

std::string_view LanguageName(SystemLanguage language) {
  switch (language) {
    case Chinese: return "Chinese";
    case ChineseSimplified: return "ChineseSimplified";
    case ChineseTraditional: return "ChineseTraditional";
    case Japanese: return "Japanese";
    case Korean: return "Korean";
    case English: return "English";
    case French: return "French";
    case German: return "German";
    case Spanish: return "Spanish";
    case Russian: return "Russian";
    case Italian: return "Italian";
    case Portuguese: return "Portuguese";
    case Unknown: break;
  }
  return "Unknown";
}

std::optional<SystemLanguage> ParseLanguageCode(std::string_view code) {
  const std::string tag = Normalize(code);
  // The whole tag has to match, so "tw" is found here but "tw_gh" is not.
  for (const auto& entry : kGameCodes)
    if (tag == entry.code) return entry.language;
  return ParseStandard(tag);
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  return ParseStandard(Normalize(locale)).value_or(Unknown);
}

SystemLanguage DetectSystemLanguage(const EnvLookup& getEnv) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getEnv(name);
    std::string_view locale = value ? value : "";
    // LANGUAGE is a preference list ("fr_CA:fr:en"); the first entry is the user's choice.
    if (std::string_view(name) == "LANGUAGE") locale = locale.substr(0, locale.find(':'));
    // The first non-empty value decides, even if it parses to Unknown; later variables are then
    // not read. An unset variable, an empty one and a LANGUAGE starting with ':' all move on to
    // the next name.
    if (!locale.empty()) return LanguageFromLocale(locale);
  }
  return Unknown;
}

SystemLanguage DetectSystemLanguage() {
  return DetectSystemLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace engine
