#pragma once
// Display texts by key in one language, from the table "Config/Localizedtest": a comma-separated
// table whose header row names the language of each column ("KEY", "CN", "EN", "JP", "KR", ...)
// and whose other rows hold a key and its text in each language.
//
//   LTLocalization::GetText("t3")   // the text of hint 3 in the player's language

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/system_language.hpp"

// One language column of the table.
struct LTLocalizationData {
  std::string LanguageType;                       // the column's header cell
  std::map<std::string, std::string> LanguageData;  // key -> text

  // "LanguageType:EN\nKey:[t1]|Value:[Hint one]..."
  std::string ToString() const;
};

class LTLocalization {
 public:
  static constexpr std::string_view LANGUAGE_ENGLISH = "EN";
  static constexpr std::string_view LANGUAGE_CHINESE = "CN";
  static constexpr std::string_view LANGUAGE_JAPANESE = "JP";
  static constexpr std::string_view LANGUAGE_FRENCH = "FR";
  static constexpr std::string_view LANGUAGE_GERMAN = "GE";
  static constexpr std::string_view LANGUAGE_ITALY = "IT";
  static constexpr std::string_view LANGUAGE_KOREA = "KR";
  static constexpr std::string_view LANGUAGE_RUSSIA = "RU";
  static constexpr std::string_view LANGUAGE_SPANISH = "SP";
  static constexpr std::string_view KEY_CODE = "KEY";

  // The text of `key` in the selected language, or "[NoDefine]" + key. Reads the table in the
  // system language on first use.
  static std::string GetText(std::string_view key);
  // A new instance in the system language (of the current AppServices), table read.
  static void Init();
  // Selects `setLanguage` and reads the table again.
  static void ManualSetLanguage(engine::SystemLanguage setLanguage);
  // "CN" for any Chinese, "JP", "KR", else "EN".
  static std::string GetLanguageAB(engine::SystemLanguage language);

  // The one instance, nullptr before first use.
  static LTLocalization* Current() { return mInstance.get(); }
  // Forgets the instance, so the next GetText reads the table again.
  static void DestroyInstance() { mInstance.reset(); }

  // Changes the language only; the texts already selected stay until ReadData.
  void SetLanguage(engine::SystemLanguage setLanguage) { language = setLanguage; }
  // Reads the table and selects the column of `language`. When no column matches, the texts
  // selected before stay.
  void ReadData();

  engine::SystemLanguage language = engine::SystemLanguage::Chinese;
  std::map<std::string, std::string> textData;

 private:
  static LTLocalization& Instance();  // made without reading
  static inline std::unique_ptr<LTLocalization> mInstance;
};
