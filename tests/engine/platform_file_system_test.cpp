/*
 * Exercises the file functions against real temporary folders: whole-file reads and writes,
 * listing, name patterns, creating, removing and renaming. Failures are provoked either by a write
 * fault hook or by targets that the system itself refuses. The recurring rule is that a failed
 * write returns false, logs the path with the reason, and leaves the folder as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "platform_test_folder.hpp"

namespace fs = engine::fs;
using engine::LogCapture;
using engine::LogLevel;

namespace {
// The fault hook is set outside any object and would outlast a test that returns early. Clearing
// it in the destructor keeps it from failing later writes.
struct WriteFaultGuard {
  explicit WriteFaultGuard(std::function<bool(std::size_t)> fault) {
    fs::testing::SetWriteFault(std::move(fault));
  }
  ~WriteFaultGuard() { fs::testing::SetWriteFault({}); }
};

using Files = std::vector<std::string>;
}  // namespace

TEST(PlatformFileSystem, WritesBytesAsTheyAreAndReplacesWholeFile) {
  PlatformTestFolder folder;
  const std::string path = folder / "save.bin";
  // A zero byte, a Windows line ending and two bytes that are not valid UTF-8 would show up any
  // text conversion or any stop at the first zero.
  const std::vector<std::uint8_t> bytes = {'a', 0, '\r', '\n', 0xff, 0xfe, 'z'};
  ASSERT_TRUE(fs::WriteAllBytes(path, bytes));
  EXPECT_EQ(fs::ReadAllText(path), std::string(bytes.begin(), bytes.end()));

  // A shorter replacement must not keep the tail of the old file.
  ASSERT_TRUE(fs::WriteAllText(path, "ok"));
  EXPECT_EQ(fs::ReadAllText(path), "ok");
  // An empty file reads as an empty string, whereas a missing one reads as nullopt; callers can
  // tell the two apart.
  ASSERT_TRUE(fs::WriteAllText(path, ""));
  EXPECT_EQ(fs::ReadAllText(path), "");
  EXPECT_EQ(fs::ListFiles(folder.path(), false), Files{path});  // no temporary left behind

  EXPECT_EQ(fs::ReadAllText(folder / "missing.txt"), std::nullopt);
}

TEST(PlatformFileSystem, FailedWriteKeepsThePreviousFile) {
  // 204800 bytes, so the fault at 65536 strikes with part of the content written, and the one at
  // big.size() strikes only after all of it has been.
  const std::string big(200 * 1024, 'n');
  struct Case {
    const char* name;
    std::size_t failAt;  // bytes written when the disk "fills up"
  };
  for (const Case& c : {Case{"before any byte", 0}, Case{"midway", 64 * 1024},
                        Case{"before the flush", big.size()}}) {
    SCOPED_TRACE(c.name);
    PlatformTestFolder folder;
    const std::string path = folder / "progress.json";
    ASSERT_TRUE(fs::WriteAllText(path, "old"));
    LogCapture log;
    {
      // The hook receives the bytes written so far and returns true to fail. With failAt 0 the
      // very first question already fails. The guard's block ends before the checks.
      WriteFaultGuard fault([&](std::size_t soFar) { return soFar >= c.failAt; });
      EXPECT_FALSE(fs::WriteAllText(path, big));
      // The same fault with no earlier file at the target: nothing may appear under the new name.
      EXPECT_FALSE(fs::WriteAllText(folder / "new.json", big));
    }
    EXPECT_EQ(fs::ReadAllText(path), "old");
    EXPECT_FALSE(fs::Exists(folder / "new.json"));
    // Just the old file is listed, so neither a partial new.json nor a temporary has stayed
    // behind.
    EXPECT_EQ(fs::ListFiles(folder.path(), false), Files{path});
    EXPECT_TRUE(log.contains(LogLevel::Error, path));
    EXPECT_TRUE(log.contains(LogLevel::Error, "No space left on device"));
  }
}

TEST(PlatformFileSystem, WriteIntoUnwritablePlaceFailsCleanly) {
  PlatformTestFolder folder;
  ASSERT_TRUE(fs::WriteAllText(folder / "plain-file", "x"));
  ASSERT_TRUE(fs::CreateDirectory(folder / "a-folder"));
  ASSERT_TRUE(fs::CreateDirectory(folder / "read-only"));
  ::chmod((folder / "read-only").c_str(), 0555);
  // Root (or a capability) may write there anyway; then that case proves nothing.
  const bool readOnlyHolds = ::access((folder / "read-only").c_str(), W_OK) != 0;

  struct Case {
    const char* name;
    std::string target;
    std::string reason;
  };
  // The reasons are the system's own texts for the error codes ENOENT, ENOTDIR, EISDIR and EACCES,
  // so the log must carry the actual cause and not a general message.
  const Case cases[] = {
      {"missing parent", folder / "no-such-folder/save.json", "No such file or directory"},
      {"parent is a file", folder / "plain-file/save.json", "Not a directory"},
      {"target is a folder", folder / "a-folder", "Is a directory"},
      {"read-only folder", folder / "read-only/save.json", "Permission denied"},
  };
  for (const Case& c : cases) {
    if (!readOnlyHolds && c.reason == "Permission denied") continue;
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(fs::WriteAllText(c.target, "data"));
    EXPECT_TRUE(log.contains(LogLevel::Error, c.target));
    EXPECT_TRUE(log.contains(LogLevel::Error, c.reason));
  }
  EXPECT_FALSE(fs::Exists(folder / "no-such-folder"));  // parents are the caller's business
  EXPECT_TRUE(fs::IsDirectory(folder / "a-folder"));
  ::chmod((folder / "read-only").c_str(), 0755);
  // The recursive listing finds only the file made at the start, so no refused write left a
  // temporary in any of the folders.
  EXPECT_EQ(fs::ListFiles(folder.path(), true), Files{folder / "plain-file"});
}

TEST(PlatformFileSystem, ListsMatchingFilesSorted) {
  PlatformTestFolder folder;
  ASSERT_TRUE(fs::CreateDirectory(folder / "sub/deeper"));
  // Created out of order, so that a sorted result cannot come from the order of creation.
  for (const char* name : {"b.json", "a.txt", "sub/e.json", "sub/c.txt", "sub/deeper/d.txt"})
    ASSERT_TRUE(fs::WriteAllText(folder / name, name));
  ASSERT_TRUE(fs::CreateDirectory(folder / "folder.txt"));  // folders are never listed

  EXPECT_EQ(fs::ListFiles(folder.path(), false), (Files{folder / "a.txt", folder / "b.json"}));
  // Sorting is by whole path, which places sub/c.txt before sub/deeper/d.txt.
  EXPECT_EQ(fs::ListFiles(folder.path(), true, "*.txt"),
            (Files{folder / "a.txt", folder / "sub/c.txt", folder / "sub/deeper/d.txt"}));
  // The pattern is matched against the file name alone: the full path has far more than one
  // character before ".json" and could not match.
  EXPECT_EQ(fs::ListFiles(folder / "sub", false, "?.json"), Files{folder / "sub/e.json"});
  // A missing folder gives an empty list.
  EXPECT_TRUE(fs::ListFiles(folder / "missing", true).empty());
}

TEST(PlatformFileSystem, PatternMatchesWholeName) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // For "abcbc" against "a*bc", stopping at the first "bc" would leave "bc" unmatched; the star
  // has to widen to take "bc" so that the last two letters fit the end. A star may match nothing,
  // a question mark needs exactly one character, and case counts.
  const Case cases[] = {
      {"level1.json", "*.json", true}, {".json", "*.json", true},   {"a.json.tmp", "*.json", false},
      {"abcbc", "a*bc", true},         {"abcbd", "a*bc", false},    {"aXbYc", "a*b*c", true},
      {"ab", "a?b", false},            {"axb", "a?b", true},        {"", "*", true},
      {"", "?", false},                {"abc", "", false},          {"ABC", "abc", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fs::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(PlatformFileSystem, CreatesRemovesAndRenames) {
  PlatformTestFolder folder;
  // Creates the missing parents a and a/b along the way.
  EXPECT_TRUE(fs::CreateDirectory(folder / "a/b/c"));
  EXPECT_TRUE(fs::CreateDirectory(folder / "a/b/c"));  // already there
  EXPECT_TRUE(fs::IsDirectory(folder / "a/b/c"));

  ASSERT_TRUE(fs::WriteAllText(folder / "a/old.txt", "old"));
  ASSERT_TRUE(fs::WriteAllText(folder / "a/new.txt", "new"));
  {
    LogCapture log;
    // A file already holds this name. Unlike an existing folder, that is a failure, and it is
    // logged with the path.
    EXPECT_FALSE(fs::CreateDirectory(folder / "a/old.txt"));
    EXPECT_FALSE(fs::Remove(folder / "a"));  // not empty
    EXPECT_FALSE(fs::Rename(folder / "nothing", folder / "a/x"));
    EXPECT_TRUE(log.contains(LogLevel::Error, folder / "a/old.txt"));
    EXPECT_TRUE(log.contains(LogLevel::Error, folder / "nothing"));
  }
  // Renaming onto an existing file replaces it, as the content read next shows.
  EXPECT_TRUE(fs::Rename(folder / "a/new.txt", folder / "a/old.txt"));
  EXPECT_EQ(fs::ReadAllText(folder / "a/old.txt"), "new");
  EXPECT_FALSE(fs::Exists(folder / "a/new.txt"));

  EXPECT_TRUE(fs::Remove(folder / "a/old.txt"));
  EXPECT_TRUE(fs::Remove(folder / "a/old.txt"));  // already gone
  EXPECT_FALSE(fs::Exists(folder / "a/old.txt"));
  // Removes only the last folder; its parent stays although it is now empty.
  EXPECT_TRUE(fs::Remove(folder / "a/b/c"));
  EXPECT_TRUE(fs::IsDirectory(folder / "a/b"));
}
