/*
 * Checks how CSV text becomes records and fields, and how the loader answers lookups. Small texts
 * are read in one go and compared as whole tables; the later tests ask one loader for cells and
 * positions and look at the log when a question cannot be answered. A table must be read before it
 * is queried: until then each query logs an error and gives an empty answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/lt_csv_loader.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "game_data_test_support.hpp"

using engine::LogCapture;
using engine::LogLevel;
using Table = std::vector<std::vector<std::string>>;

namespace {
// Copies the records out, so the table outlives the loader that read it.
Table Read(std::string_view text) {
  LTCSVLoader loader;
  loader.ReadMultiLine(text);
  Table table;
  for (int row = 0; row < loader.GetRow(); ++row) table.push_back(*loader.GetRecordAt(row));
  return table;
}
}  // namespace

// A line may end in \n, \r\n or a lone \r. An empty field is kept at the start and in the middle
// of a record, but not after a final comma.
TEST(LTCSVLoader, SplitsRecordsAndFields) {
  const std::pair<std::string, Table> cases[] = {
      {"a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"a,,b", {{"a", "", "b"}}},
      {",b", {{"", "b"}}},
      {"a,", {{"a"}}},  // no trailing empty field
      {"a,b\r\nc,d\re,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"say \"hi\",x", {{"say \"hi\"", "x"}}},  // quotes inside an unquoted field stay
  };
  for (const auto& [text, table] : cases) EXPECT_EQ(Read(text), table) << text;
}

// A line break inside quotes comes back as \r\n whichever ending the text had, and a doubled quote
// inside a quoted field becomes a single one.
TEST(LTCSVLoader, QuotedFieldsKeepCommasAndSpanLines) {
  const std::pair<std::string, Table> cases[] = {
      {"t1,\"one, two\",x", {{"t1", "one, two", "x"}}},
      {"t1,\"\",x", {{"t1", "", "x"}}},
      {"t1,\"first line\nsecond, line\",x\nt2,y", {{"t1", "first line\r\nsecond, line", "x"}, {"t2", "y"}}},
      {"t1,\"a\r\n\r\nb\"", {{"t1", "a\r\n\r\nb"}}},  // a blank line inside the field
      {"\"multi\nline\",x", {{"multi\r\nline", "x"}}},
      {"\"open\nstill\nclosed\"", {{"open\r\nstill\r\nclosed"}}},
      {"t1,\"a\",\"b, c\"", {{"t1", "a", "b, c"}}},
      {"t1,\"He said \"\"hi\"\", then left\",x", {{"t1", "He said \"hi\", then left", "x"}}},
  };
  for (const auto& [text, table] : cases) EXPECT_EQ(Read(text), table) << text;
}

// A line starting with # is skipped even in the middle of a quoted field. A quote still open at
// the end loses its own record only; the records before it stay.
TEST(LTCSVLoader, CommentsAreSkippedAndAnOpenRecordAtTheEndIsDropped) {
  EXPECT_EQ(Read("# header comment\nKEY,CN\n# between\nt1,x\n"), (Table{{"KEY", "CN"}, {"t1", "x"}}));
  EXPECT_EQ(Read("t1,\"a\n# not part of the text\nb\"\n"), (Table{{"t1", "a\r\nb"}}));
  EXPECT_EQ(Read("t1,x\nt2,\"never closed\nstill open"), (Table{{"t1", "x"}}));
}

TEST(LTCSVLoader, ReadFileSkipsTheByteOrderMark) {
  GameDataTestEnv env;
  env.WriteSave("table.csv", "\xEF\xBB\xBF" "KEY,EN\nt1,x\n");
  LTCSVLoader loader;
  loader.ReadFile(env.SavePath("table.csv"));
  // If the mark were kept, it would be part of the first cell and KEY would not match.
  EXPECT_EQ(loader.GetValueAt(0, 0), "KEY");
  EXPECT_EQ(loader.GetValueAt(1, 1), "x");
}

TEST(LTCSVLoader, Lookups) {
  LTCSVLoader loader;
  // Positions count from 0 and the header is row 0, so the two t1 records are rows 1 and 3.
  // Searching a column gives row numbers, searching a row gives column numbers, and a value not
  // found gives -1.
  loader.ReadMultiLine("KEY,CN,EN\nt1,x,y\nt2,y,y\nt1,z,x\n");
  EXPECT_EQ(loader.GetRow(), 4);
  EXPECT_EQ(loader.GetCol(), 3);
  EXPECT_EQ(loader.GetValueAt(2, 1), "y");
  EXPECT_EQ(loader.GetFirstIndexAtCol("t1", 0), 1);
  EXPECT_EQ(loader.GetIndexsAtCol("t1", 0), (std::vector<int>{1, 3}));
  EXPECT_EQ(loader.GetFirstIndexAtCol("t9", 0), -1);
  EXPECT_EQ(loader.GetFirstIndexAtRow("y", 2), 1);
  EXPECT_EQ(loader.GetIndexsAtRow("y", 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(loader.GetFirstIndexAtRow("q", 2), -1);
  // Everything was read at once, so the stream has no next record.
  EXPECT_FALSE(loader.getLineContentVector());
  EXPECT_FALSE(loader.getVContent());
}

TEST(LTCSVLoader, MisuseIsLoggedAndAnsweredEmpty) {
  LTCSVLoader unread;
  {
    LogCapture log;
    EXPECT_EQ(unread.GetRow(), 0);
    EXPECT_EQ(unread.GetValueAt(0, 0), "");
    EXPECT_EQ(unread.GetFirstIndexAtCol("a", 0), -1);
    // One entry for each of the three calls: a failing query logs once, not once for every check
    // it makes.
    EXPECT_EQ(log.entries().size(), 3u);
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.text, "table尚未初始化,请检查是否成功读取");
  }
  LTCSVLoader empty;
  // Text without records is a different state from never having read: the counts are 0 as well,
  // but the message is another.
  empty.ReadMultiLine("");
  {
    LogCapture log;
    EXPECT_EQ(empty.GetRow(), 0);
    EXPECT_EQ(empty.GetCol(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "table内容为空"));
  }
  LTCSVLoader loader;
  // The table counts as two columns wide though its second record has one field. Cell (1, 1) is
  // thus within the table's bounds and fails only on the record's own length.
  loader.ReadMultiLine("a,b\nc\n");
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { EXPECT_EQ(loader.GetValueAt(0, 2), ""); }, "参数错误：row大于最大列"},
      {[&] { EXPECT_EQ(loader.GetValueAt(2, 0), ""); }, "参数错误：col大于最大行"},
      {[&] { EXPECT_EQ(loader.GetValueAt(-1, 0), ""); }, "参数错误：col大于最大行"},
      {[&] { EXPECT_EQ(loader.GetIndexsAtCol("a", 5), std::vector<int>{}); }, "参数错误：col大于最大行"},
      {[&] { EXPECT_EQ(loader.GetFirstIndexAtRow("a", 2), -1); }, "参数错误：cow大于最大列"},
      {[&] { EXPECT_EQ(loader.GetValueAt(1, 1), ""); }, "record 1 has only 1 fields"},  // a short record
  };
  for (const auto& [call, message] : cases) {
    // Each call gets its own capture, so a message logged by an earlier case cannot satisfy a
    // later one.
    LogCapture log;
    call();
    EXPECT_TRUE(log.contains(LogLevel::Error, message)) << message;
  }
}
