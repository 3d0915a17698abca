// The localization table: a header naming every language the game selects, rows as long as the
// header, keys once each, and every hint's texts and the menus' notices in every language column.
#include <algorithm>
#include <map>
#include <set>

#include "automation/content_check_context.hpp"
#include "core/json_text.hpp"
#include "data/lt_csv_loader.hpp"
#include "data/lt_localization.hpp"
#include "engine/core/resources.hpp"
#include "data/save_file.hpp"

namespace {

// Row 0 is the header, and the first cell of each later row is its key. CheckRows fills the key
// index that NeedText searches, so it must run before CheckHintTexts and CheckNoticeTexts;
// otherwise every text they ask for would be reported as having no row.
class TextTableChecker {
 public:
  // Dereferences record 0 at once, so the caller must make sure it exists.
  TextTableChecker(const LTCSVLoader& csv, std::string file, ContentReport& report)
      : csv_(csv), file_(std::move(file)), report_(report), header_(*csv.GetRecordAt(0)) {}

  void CheckHeader() {
    // Column 0 holds the keys, so a single cell leaves no language; returning here also keeps
    // begin() + 1 below within the header.
    if (header_.size() < 2) {
      report_.Add(file_, "the header names no language column");
      return;
    }
    for (std::string_view code : {LTLocalization::LANGUAGE_CHINESE, LTLocalization::LANGUAGE_ENGLISH,
                                  LTLocalization::LANGUAGE_JAPANESE, LTLocalization::LANGUAGE_KOREA})
      if (std::find(header_.begin() + 1, header_.end(), code) == header_.end())
        report_.Add(file_, "the header has no column " + std::string(code) + ": players of that language see no texts");
  }

  void CheckRows() {
    for (int row = 1; row < csv_.GetRow(); ++row) {
      const LTCSVLoader::Record& record = *csv_.GetRecordAt(row);
      const std::string key = record.empty() ? "" : record[0];
      const std::string label = "row '" + key + "'";
      // With a header of 5 cells, an unquoted comma in a text makes its row 6 cells long, which is
      // the second case.
      if (record.size() < header_.size())
        report_.Add(file_, label + " has " + std::to_string(record.size()) + " cells, the header " +
                               std::to_string(header_.size()));
      else if (record.size() > header_.size())
        report_.Add(file_, label + " has " + std::to_string(record.size()) + " cells, more than the header's " +
                               std::to_string(header_.size()) + " (a text with a comma needs quotes)");
      // emplace leaves an existing key alone, so of rows 3 and 7 with the same key NeedText looks
      // only at row 3.
      if (!rows_.emplace(key, row).second) report_.Add(file_, "the key '" + key + "' is given twice");
    }
  }

  // The notices the game shows by key.
  void CheckNoticeTexts() { NeedText("the save notice", SaveFile::kFailedKey); }

  // The text hint of a level is the first hint's "t" + Id; each hint's page caption is its Id.
  void CheckHintTexts(const std::vector<LevelHint>& hints) {
    std::set<int> levelsWithText;
    for (const auto& h : hints) {
      const std::string hint = "hint " + std::to_string(h.Id) + " (level " + std::to_string(h.Level) + ")";
      // If level 3 has hints 7 and 8 in that order, the keys needed are "t7", "7" and "8", but not
      // "t8".
      if (levelsWithText.insert(h.Level).second) NeedText(hint, "t" + std::to_string(h.Id));
      NeedText(hint, std::to_string(h.Id));
    }
  }

 private:
  void NeedText(const std::string& who, const std::string& key) {
    const auto found = rows_.find(key);
    if (found == rows_.end()) {
      report_.Add(file_, who + " has no row '" + key + "'");
      return;
    }
    const LTCSVLoader::Record& record = *csv_.GetRecordAt(found->second);
    // A row shorter than the header counts as empty in the columns it lacks, and each empty column
    // gives its own problem.
    for (std::size_t column = 1; column < header_.size(); ++column)
      if (column >= record.size() || record[column].empty())
        report_.Add(file_, who + ": the text '" + key + "' is empty in column " + header_[column]);
  }

  // Held by reference, as is the header record inside it, so the table must outlive the checker
  // and stay unchanged.
  const LTCSVLoader& csv_;
  std::string file_;
  ContentReport& report_;
  const LTCSVLoader::Record& header_;
  std::map<std::string, int> rows_;  // key -> its first row
};

}  // namespace

void CheckTexts(ContentContext& ctx) {
  const std::string path = "Config/Localizedtest";
  const std::string file = TextFileName(path);
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    ctx.report.Add(file, "missing: the hints have no texts");
    return;
  }
  LTCSVLoader csv;
  csv.ReadMultiLine(JsonText::StripBom(*text));
  if (!csv.GetRecordAt(0)) {
    ctx.report.Add(file, "empty: no header row");
    return;
  }
  TextTableChecker checker(csv, file, ctx.report);
  checker.CheckHeader();
  checker.CheckRows();
  checker.CheckHintTexts(ctx.tables.hints);
  checker.CheckNoticeTexts();
}
