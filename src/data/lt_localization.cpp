/*
 * Keeps the texts of one language in a single instance and looks them up by key. GetText creates
 * that instance on demand; Init and ManualSetLanguage set the language first and then call
 * ReadData, which picks the column by it. The table comes in as text, is parsed by a local
 * LTCSVLoader, and only the matching column's texts are moved into textData.
 */
#include "data/lt_localization.hpp"

#include "data/config_text.hpp"
#include "data/lt_csv_loader.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"

namespace {

constexpr const char* kTableName = "Localizedtest";

engine::SystemLanguage SystemLanguage() {
  if (const engine::AppServices* services = engine::AppServices::Current()) return services->Language();
  return engine::DetectSystemLanguage();
}

}  // namespace

std::string LTLocalizationData::ToString() const {
  std::string text = "LanguageType:" + LanguageType;
  for (const auto& [key, value] : LanguageData) text += "\nKey:[" + key + "]|Value:[" + value + "]";
  return text;
}

LTLocalization& LTLocalization::Instance() {
  if (!mInstance) mInstance = std::make_unique<LTLocalization>();
  return *mInstance;
}

std::string LTLocalization::GetText(std::string_view key) {
  // Only a missing instance triggers a read: if the table could not be loaded, later calls answer
  // [NoDefine] without trying again.
  if (!mInstance) Init();
  const auto it = mInstance->textData.find(std::string(key));
  if (it == mInstance->textData.end()) return "[NoDefine]" + std::string(key);
  return it->second;
}

void LTLocalization::Init() {
  mInstance = std::make_unique<LTLocalization>();
  mInstance->language = SystemLanguage();
  mInstance->ReadData();
}

void LTLocalization::ManualSetLanguage(engine::SystemLanguage setLanguage) {
  LTLocalization& instance = Instance();
  instance.language = setLanguage;
  instance.ReadData();
}

std::string LTLocalization::GetLanguageAB(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional: return std::string(LANGUAGE_CHINESE);
    case engine::SystemLanguage::Japanese: return std::string(LANGUAGE_JAPANESE);
    case engine::SystemLanguage::Korean: return std::string(LANGUAGE_KOREA);
    default: return std::string(LANGUAGE_ENGLISH);
  }
}

void LTLocalization::ReadData() {
  const std::string text = LoadConfigText(kTableName);
  // Returning here leaves textData as it was, so after a failed second read the texts of the
  // earlier language stay in use.
  if (text.empty()) {
    engine::LogWarning(std::string("no localization table Config/") + kTableName + "; texts show as [NoDefine]");
    return;
  }
  LTCSVLoader loader;
  loader.ReadMultiLine(text);
  const int columns = loader.GetCol();
  // Column 0 holds the keys, so fewer than two columns means there is no language to pick.
  if (columns < 2) return;
  const int rows = loader.GetRow();
  const std::string wanted = GetLanguageAB(language);
  for (int col = 1; col < columns; ++col) {
    LTLocalizationData data;
    data.LanguageType = loader.GetValueAt(col, 0);
    if (data.LanguageType != wanted) continue;  // only the selected column is ever kept
    for (int row = 1; row < rows; ++row) {
      // row stays below GetRow, so the pointer is not null here. Reading the record directly lets
      // a short row be reported as a warning with its key, where GetValueAt would log an error.
      const LTCSVLoader::Record& record = *loader.GetRecordAt(row);
      if (record.empty()) continue;  // a blank line
      const std::string& key = record.front();
      if (record.size() <= static_cast<std::size_t>(col)) {
        engine::LogWarning(std::string(kTableName) + ": \"" + key + "\" has no " + wanted + " text");
        continue;
      }
      if (!data.LanguageData.emplace(key, record[static_cast<std::size_t>(col)]).second)
        engine::LogWarning(std::string(kTableName) + ": \"" + key + "\" is defined twice; the first one counts");
    }
    textData = std::move(data.LanguageData);  // a later column of the same language wins
  }
}
