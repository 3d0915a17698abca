#pragma once
// Reads comma-separated text into a table of records. A quoted field may hold commas and line
// breaks (a record then spans lines, joined with "\r\n"); "" inside a quoted field is one quote.
// Lines starting with "#" are comments, also inside a record. A trailing empty field is not
// produced ("a," is the one field a), and a record left open at the end of the text is dropped.
// A quoted field still open after 64 lines (or 64 KiB) is taken for a stray quote: its record is
// dropped, logged, and reading goes on with the next line.
//
// Misuse (no table yet, an empty table, a position out of range) is logged as an error and
// answered with "", 0, -1 or nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LTCSVLoader {
 public:
  using Record = std::vector<std::string>;

  void ReadMultiLine(std::string_view str);
  void ReadFile(const std::string& fileName);  // UTF-8; a byte order mark is skipped

  int GetRow() const;  // number of records
  int GetCol() const;  // number of fields of the first record
  std::string GetValueAt(int col, int row) const;
  // Record `row` whatever its length, or nullptr (quietly) when there is none.
  const Record* GetRecordAt(int row) const;

  int GetFirstIndexAtCol(std::string_view str, int col) const;
  std::vector<int> GetIndexsAtCol(std::string_view str, int col) const;
  int GetFirstIndexAtRow(std::string_view str, int row) const;
  std::vector<int> GetIndexsAtRow(std::string_view str, int row) const;

  // The next record's fields from the text being read, or nothing at its end.
  std::optional<Record> getLineContentVector();
  const std::optional<Record>& getVContent() const { return vContent; }

 private:
  // The text being read, consumed line by line.
  struct TextReader {
    std::string text;
    std::size_t position = 0;
    // The next line without its break ("\n", "\r\n" or "\r"); nothing at the end.
    std::optional<std::string_view> ReadLine();
  };

  void ReadAll();
  bool readCSVNextRecord();
  static bool IsRecordComplete(std::string_view record);
  // The field at the front of `text`, and the rest after it (its leading comma dropped).
  static std::string readAtomString(std::string_view text, std::string_view& rest);
  bool CheckTable() const;
  bool CheckCol(int col) const;

  TextReader inStream;
  std::optional<Record> vContent;
  std::optional<std::vector<Record>> table;
};
