/*
 * Checks that texts come out of the Localizedtest table in the selected language. The table cases
 * write a small CSV through GameDataTestEnv, let the first GetText or ManualSetLanguage load it,
 * and compare what GetText returns; a key without a text reads "[NoDefine]" plus the key. The
 * loaded texts live in one shared LTLocalization instance, so a table has to be written before the
 * call that loads it. The last case runs on the shipped assets and ties the table to the hints in
 * the Tip config.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config_text.hpp"
#include "data/lt_csv_loader.hpp"
#include "data/lt_localization.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"
#include "game_data_test_support.hpp"

using engine::SystemLanguage;

namespace {
// Each test starts with no instance and leaves none behind.
class LTLocalizationTest : public ::testing::Test {
 protected:
  // Runs before the test body, so texts loaded by an earlier test cannot answer for the table this
  // one writes.
  LTLocalizationTest() { LTLocalization::DestroyInstance(); }
  ~LTLocalizationTest() override { LTLocalization::DestroyInstance(); }
};
}  // namespace

TEST(LTLocalizationCodes, SystemLanguagesMapToTableColumns) {
  // The three Chinese variants share one column, and a language without a column of its own, or an
  // unknown one, falls back to EN.
  const std::pair<SystemLanguage, std::string> cases[] = {
      {SystemLanguage::Chinese, "CN"},    {SystemLanguage::ChineseSimplified, "CN"},
      {SystemLanguage::ChineseTraditional, "CN"}, {SystemLanguage::Japanese, "JP"},
      {SystemLanguage::Korean, "KR"},     {SystemLanguage::Portuguese, "EN"},
      {SystemLanguage::French, "EN"},     {SystemLanguage::Unknown, "EN"},
  };
  for (const auto& [language, code] : cases) EXPECT_EQ(LTLocalization::GetLanguageAB(language), code);
}

TEST_F(LTLocalizationTest, FirstUseReadsTheSystemLanguage) {
  GameDataTestEnv env(GameDataTestEnv::Assets::Own, SystemLanguage::ChineseSimplified);
  env.Ship("Localizedtest.csv", "KEY,CN,EN\nt1,提示一,Hint one\n");
  // No language was selected before this call: GetText itself sets up the instance, and
  // ChineseSimplified leads to the CN column.
  EXPECT_EQ(LTLocalization::GetText("t1"), "提示一");
  EXPECT_EQ(LTLocalization::GetText("t9"), "[NoDefine]t9");
}

TEST_F(LTLocalizationTest, OnlyManualSetLanguageChangesTheTexts) {
  GameDataTestEnv env(GameDataTestEnv::Assets::Own, SystemLanguage::English);
  env.Ship("Localizedtest.csv", "KEY,CN,EN,JP\nt1,提示一,Hint one,ヒント1\n");
  EXPECT_EQ(LTLocalization::GetText("t1"), "Hint one");

  // Setting the language on the instance leaves the loaded texts alone; only the static call on
  // the next step switches them.
  LTLocalization::Current()->SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(LTLocalization::GetText("t1"), "Hint one");
  LTLocalization::ManualSetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(LTLocalization::GetText("t1"), "ヒント1");

  // No Korean column: the texts selected before stay.
  LTLocalization::ManualSetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(LTLocalization::GetText("t1"), "ヒント1");
}

TEST_F(LTLocalizationTest, ALaterColumnOfTheSameLanguageWins) {
  GameDataTestEnv env;
  // Both EN columns match the language, so t1 is read as "old" and then replaced by "new".
  env.Ship("Localizedtest.csv", "KEY,EN,EN\nt1,old,new\n");
  LTLocalization::ManualSetLanguage(SystemLanguage::English);
  EXPECT_EQ(LTLocalization::GetText("t1"), "new");
}

TEST_F(LTLocalizationTest, ShortRowsAndRepeatedKeysAreReportedNotFatal) {
  GameDataTestEnv env;
  // The t1 row ends after its CN cell, so it has nothing in the EN column, and the blank line must
  // not stop the reading. For a repeated key the first row wins, "two" over "again", the reverse
  // of repeated columns.
  env.Ship("Localizedtest.csv", "KEY,CN,EN\nt1,一\n\nt2,二,two\nt2,二,again\n");
  // The warnings are written while the table loads, so the capture has to be in place before the
  // language is selected.
  engine::LogCapture log;
  LTLocalization::ManualSetLanguage(SystemLanguage::English);
  EXPECT_EQ(LTLocalization::GetText("t1"), "[NoDefine]t1");
  EXPECT_EQ(LTLocalization::GetText("t2"), "two");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"t1\" has no EN text"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"t2\" is defined twice"));
}

TEST_F(LTLocalizationTest, AMissingTableLeavesEveryKeyUndefined) {
  GameDataTestEnv env;
  engine::LogCapture log;
  EXPECT_EQ(LTLocalization::GetText("t1"), "[NoDefine]t1");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Localizedtest"));
}

TEST(LTLocalizationData, TextForm) {
  // The expected form has one header line and one line per key, with no line break after the last.
  LTLocalizationData data{"EN", {{"t1", "Hint one"}, {"t2", "Two"}}};
  EXPECT_EQ(data.ToString(), "LanguageType:EN\nKey:[t1]|Value:[Hint one]\nKey:[t2]|Value:[Two]");
}

// The shipped table: every hint of Config/Tip has its hint text "t<Id>" and its answer "<Id>" in
// every language, and every row is complete (a lost last cell would shift nothing but read empty).
TEST_F(LTLocalizationTest, ShippedTableCoversEveryHintInEveryLanguage) {
  GameDataTestEnv env(GameDataTestEnv::Assets::Shipped);
  LTCSVLoader table;
  table.ReadMultiLine(LoadConfigText("Localizedtest"));
  ASSERT_GE(table.GetCol(), 4);
  const std::set<std::string> expectedLanguages = {"CN", "EN", "JP", "KR"};
  std::set<std::string> languages;
  // Column 0 holds the keys and row 0 the language codes; GetValueAt takes the column first.
  for (int col = 1; col < table.GetCol(); ++col) languages.insert(table.GetValueAt(col, 0));
  EXPECT_EQ(languages, expectedLanguages);
  for (int row = 1; row < table.GetRow(); ++row) {
    const LTCSVLoader::Record& record = *table.GetRecordAt(row);
    // Stops at the first row of the wrong width, so the cell check below also stands for every
    // language column.
    ASSERT_EQ(record.size(), static_cast<std::size_t>(table.GetCol())) << "row " << row;
    for (const std::string& cell : record) EXPECT_FALSE(cell.empty()) << "row " << row;
  }

  const auto tips = nlohmann::ordered_json::parse(LoadConfigText("Tip"));
  // With no hints the loops below would pass without checking anything.
  ASSERT_FALSE(tips.empty());
  for (const SystemLanguage language : {SystemLanguage::Chinese, SystemLanguage::English, SystemLanguage::Japanese,
                                        SystemLanguage::Korean}) {
    LTLocalization::ManualSetLanguage(language);
    for (const auto& tip : tips) {
      // A hint with Id 3 needs the keys "t3" and "3".
      const std::string id = std::to_string(tip.at("Id").get<int>());
      EXPECT_EQ(LTLocalization::GetText("t" + id).find("[NoDefine]"), std::string::npos) << "t" << id;
      EXPECT_EQ(LTLocalization::GetText(id).find("[NoDefine]"), std::string::npos) << id;
    }
  }
}
