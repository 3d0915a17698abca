/*
 * Cuts text into lines, glues lines together while a quoted field is still open, and splits each
 * finished record into fields. ReadMultiLine replaces both the text and the table, then pulls
 * records one at a time through readCSVNextRecord, which leaves each one in vContent to be copied
 * into the table. The lookups answer from that table alone, so a read must come first. Records may
 * differ in length; the first one sets which columns the lookups by column accept.
 */
#include "data/lt_csv_loader.hpp"

#include <algorithm>

#include "core/json_text.hpp"
#include "engine/core/json_read.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"

namespace {

constexpr std::string_view kNoTable = "table尚未初始化,请检查是否成功读取";
constexpr std::string_view kEmptyTable = "table内容为空";
constexpr std::string_view kRowOutOfRange = "参数错误：row大于最大列";
constexpr std::string_view kRowOutOfRangeInRowSearch = "参数错误：cow大于最大列";
constexpr std::string_view kColOutOfRange = "参数错误：col大于最大行";
constexpr int kMaxRecordLines = 64;
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

std::size_t CountQuotes(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '"')); }

// True when every quote of `text` is one half of a doubled pair ("").
bool OnlyDoubledQuotes(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    if (i + 1 >= text.size() || text[i + 1] != '"') return false;
    ++i;
  }
  return true;
}

// One left-to-right pass, like a plain text replace.
std::string RemoveAll(std::string_view text, std::string_view part) {
  // part must not be empty, or i would never advance. Pairs are taken from the left, so three
  // quotes in a row lose two and leave one.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, part.size()) == part) {
      i += part.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The value of a closed quoted field: "" inside stands for one quote; the closing quote ends the
// quoted part and anything after it is kept as it is.
std::string Unquote(std::string_view raw) {
  // With raw "a""b"c the loop skips the opening quote, takes a, turns the pair into one quote,
  // takes b, stops at the lone quote and appends c, giving a"bc.
  std::string value;
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (raw[i] != '"') {
      value += raw[i];
    } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
      value += '"';
      ++i;
    } else {
      value.append(raw.substr(i + 1));
      break;
    }
  }
  return value;
}

}  // namespace

std::optional<std::string_view> LTCSVLoader::TextReader::ReadLine() {
  if (position >= text.size()) return std::nullopt;
  // Taken as a view so that substr below yields views into text; std::string::substr would return
  // a temporary and leave line dangling.
  const std::string_view all = text;
  const std::size_t lineBreak = all.find_first_of("\r\n", position);
  const std::size_t end = lineBreak == std::string_view::npos ? all.size() : lineBreak;
  const std::string_view line = all.substr(position, end - position);
  position = end;
  // In "a\r\nb" the break at 1 moves position to 3. A break that ends the text yields no extra
  // blank line, since position then equals the size.
  if (position < all.size()) position += all.substr(position, 2) == "\r\n" ? 2 : 1;
  return line;
}

void LTCSVLoader::ReadMultiLine(std::string_view str) {
  inStream = TextReader{std::string(JsonText::StripBom(str)), 0};
  ReadAll();
}

void LTCSVLoader::ReadFile(const std::string& fileName) {
  const std::optional<std::string> text = engine::fs::ReadAllText(fileName);
  if (!text) engine::LogError("LTCSVLoader: cannot read '" + fileName + "'");
  // An unreadable file is treated as empty text, so the previous table is replaced by an empty one
  // and not kept.
  ReadMultiLine(text ? *text : std::string());
}

void LTCSVLoader::ReadAll() {
  table.emplace();
  while (readCSVNextRecord()) table->push_back(*vContent);
}

std::optional<LTCSVLoader::Record> LTCSVLoader::getLineContentVector() {
  if (!readCSVNextRecord()) return std::nullopt;
  return vContent;
}

bool LTCSVLoader::readCSVNextRecord() {
  vContent.emplace();
  std::string record;
  int lines = 0;
  for (;;) {
    const std::optional<std::string_view> line = inStream.ReadLine();
    if (!line) {
      vContent.reset();  // a record begun and not completed is dropped
      return false;
    }
    if (line->starts_with('#')) continue;
    if (lines > 0) record += "\r\n";
    record += *line;
    if (IsRecordComplete(record)) break;
    // Each line rechecks the whole record, so an unclosed quote must not grow it without end.
    if (++lines >= kMaxRecordLines || record.size() > kMaxRecordBytes) {
      engine::LogError("LTCSVLoader: a quoted field is not closed within " + std::to_string(kMaxRecordLines) +
                       " lines; dropped the record \"" + engine::json::Excerpt(record, 40) + "\"");
      record.clear();
      lines = 0;
    }
  }
  // A blank line counts as a complete record; rest is then empty, so it yields a record with no
  // fields, and callers must check for that before reading the first one.
  std::string_view rest = record;
  while (!rest.empty()) vContent->push_back(readAtomString(rest, rest));
  return true;
}

bool LTCSVLoader::IsRecordComplete(std::string_view record) {
  if (record.find(',') == std::string_view::npos) {
    // Without a comma, an odd number of quotes leaves the record open unless it starts with a
    // quote and has a lone one later: "a"" is open, "a"b" is complete.
    if (CountQuotes(record) % 2 == 0) return true;
    return !(!record.starts_with('"') || record == "\"" || OnlyDoubledQuotes(record.substr(1)));
  }
  const std::string withoutPairs = RemoveAll(record, "\"\"");
  std::size_t lastQuote = withoutPairs.rfind('"');
  if (lastQuote == std::string::npos) return true;
  if (lastQuote == 0) return false;
  // Closed quoted fields in the middle ("," between them) say nothing about the last one.
  const std::string withoutJoins = RemoveAll(withoutPairs, "\",\"");
  // "a","b becomes "ab, whose last quote is at 0: open. In x,"b the last quote follows a comma:
  // open. In "a,b" it follows b: complete.
  lastQuote = withoutJoins.rfind('"');
  if (lastQuote == std::string::npos) return true;
  return lastQuote != 0 && withoutJoins[lastQuote - 1] != ',';
}

// text is a copy of the caller's view, so the caller may pass one variable as both arguments. For
// "a,b",c the comma at 2 is inside the quotes and the one at 5 ends the field, leaving c in rest.
std::string LTCSVLoader::readAtomString(std::string_view text, std::string_view& rest) {
  std::size_t end = text.find(',');
  if (text.starts_with('"')) {
    // A quoted field is still open at a comma while every quote after the opening one is half of
    // a doubled pair; one pass over the field instead of a rescan at each comma.
    bool lone = false;
    std::size_t i = 1;
    for (;;) {
      for (; i < text.size() && text[i] != ','; ++i) {
        if (text[i] != '"') continue;
        if (i + 1 < text.size() && text[i + 1] == '"') ++i;
        else lone = true;
      }
      end = i < text.size() ? i : std::string_view::npos;
      if (lone || end == std::string_view::npos) break;
      ++i;
    }
  }
  const std::string_view raw = text.substr(0, end);
  std::string value = raw.starts_with('"') ? Unquote(raw) : std::string(raw);
  rest = text.substr(raw.size());
  if (rest.starts_with(',')) rest.remove_prefix(1);
  return value;
}

bool LTCSVLoader::CheckTable() const {
  if (!table) {
    engine::LogError(kNoTable);
    return false;
  }
  if (table->empty()) {
    engine::LogError(kEmptyTable);
    return false;
  }
  return true;
}

// Needs a table with at least one record, so callers run CheckTable first. Only the first record's
// width counts here; a later record may be shorter and needs its own check.
bool LTCSVLoader::CheckCol(int col) const {
  if (col < 0 || static_cast<std::size_t>(col) >= table->front().size()) {
    engine::LogError(kColOutOfRange);
    return false;
  }
  return true;
}

int LTCSVLoader::GetRow() const {
  if (!table) {
    engine::LogError(kNoTable);
    return 0;
  }
  return static_cast<int>(table->size());
}

int LTCSVLoader::GetCol() const {
  if (!CheckTable()) return 0;
  return static_cast<int>(table->front().size());
}

std::string LTCSVLoader::GetValueAt(int col, int row) const {
  if (!CheckTable()) return {};
  if (row < 0 || static_cast<std::size_t>(row) >= table->size()) {
    engine::LogError(kRowOutOfRange);
    return {};
  }
  if (!CheckCol(col)) return {};
  const Record& record = (*table)[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(col) >= record.size()) {
    engine::LogError("LTCSVLoader: record " + std::to_string(row) + " has only " + std::to_string(record.size()) +
                     " fields, no field " + std::to_string(col));
    return {};
  }
  return record[static_cast<std::size_t>(col)];
}

// The pointer goes into the table itself and is valid only until the next read replaces it.
const LTCSVLoader::Record* LTCSVLoader::GetRecordAt(int row) const {
  if (!table || row < 0 || static_cast<std::size_t>(row) >= table->size()) return nullptr;
  return &(*table)[static_cast<std::size_t>(row)];
}

std::vector<int> LTCSVLoader::GetIndexsAtCol(std::string_view str, int col) const {
  std::vector<int> found;
  if (!CheckTable() || !CheckCol(col)) return found;
  // Rows are scanned upwards, so the first result is the lowest match; records too short for col
  // are passed over without a log entry.
  for (std::size_t row = 0; row < table->size(); ++row) {
    const Record& record = (*table)[row];
    if (static_cast<std::size_t>(col) < record.size() && record[static_cast<std::size_t>(col)] == str)
      found.push_back(static_cast<int>(row));
  }
  return found;
}

int LTCSVLoader::GetFirstIndexAtCol(std::string_view str, int col) const {
  const std::vector<int> found = GetIndexsAtCol(str, col);
  return found.empty() ? -1 : found.front();
}

std::vector<int> LTCSVLoader::GetIndexsAtRow(std::string_view str, int row) const {
  std::vector<int> found;
  if (!CheckTable()) return found;
  if (row < 0 || static_cast<std::size_t>(row) >= table->size()) {
    engine::LogError(kRowOutOfRangeInRowSearch);
    return found;
  }
  const Record& record = (*table)[static_cast<std::size_t>(row)];
  // Bounded by this record's own length, so fields beyond the first record's width are searched
  // too.
  for (std::size_t col = 0; col < record.size(); ++col)
    if (record[col] == str) found.push_back(static_cast<int>(col));
  return found;
}

int LTCSVLoader::GetFirstIndexAtRow(std::string_view str, int row) const {
  const std::vector<int> found = GetIndexsAtRow(str, row);
  return found.empty() ? -1 : found.front();
}
