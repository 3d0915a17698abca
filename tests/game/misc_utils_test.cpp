/*
 * Checks the MiscUtils helpers for text files, time stamps, file names, folder listings, JSON,
 * enum counts and bilinear image resizing against worked values. Tests that touch the disk write
 * below the root of their own GameDataTestEnv, with CreateTextFile making the input that the
 * reading helpers are then given. Time values are built by At, and ScopedTimeZone switches the
 * zone of the whole process while its object lives. The enum count compares Room, whose names are
 * registered, with Unnamed, whose names are not.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json_text.hpp"
#include "core/misc_utils.hpp"
#include "engine/platform/file_system.hpp"
#include "game_data_test_support.hpp"

using namespace std::chrono;

namespace {

// Runs the test in a fixed time zone and puts the old one back.
class ScopedTimeZone {
 public:
  // The old value is copied into a string before setenv, which may invalidate the pointer getenv
  // returned. tzset makes the C library read the new value.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty means TZ was not set at all, which the destructor restores with unsetenv; a variable set
  // to an empty string is a different state.
  std::optional<std::string> previous_;
};

// Builds a wall clock reading through local_days, so no zone conversion takes place. The time
// parts are added as durations, so an hour of 25 would roll into the next day.
MiscUtils::DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int micro = 0) {
  return MiscUtils::DateTime(local_days{year{y} / mo / d}) + hours(h) + minutes(mi) + seconds(s) +
         microseconds(micro);
}

enum class Room { Kitchen, Pantry, Garden };
enum class Unnamed { A, B };

}  // namespace

ENGINE_ENUM_NAMES(Room, {"Kitchen", Room::Kitchen}, {"Pantry", Room::Pantry}, {"Garden", Room::Garden});

TEST(MiscUtils, CreateTextFileMakesTheFolderAndWritesTheMark) {
  GameDataTestEnv env;
  const std::string path = env.root() + "/new/deeper/file.json";
  ASSERT_TRUE(MiscUtils::CreateTextFile(path, "{\"a\":1}"));
  EXPECT_EQ(engine::fs::ReadAllText(path), "\xEF\xBB\xBF{\"a\":1}");
  ASSERT_TRUE(MiscUtils::CreateTextFile(path, "x"));
  // The second write replaces the whole file. The x ends the \xBF escape because it is not a hex
  // digit; a letter from a to f there would be read as part of the escape.
  EXPECT_EQ(engine::fs::ReadAllText(path), "\xEF\xBB\xBFx");
}

TEST(MiscUtils, TimeStampsCountOnTheDateTimesOwnClock) {
  EXPECT_EQ(MiscUtils::GetTimeStamp(At(1970, 1, 1, 0, 0, 1)), 1);
  EXPECT_EQ(MiscUtils::GetTimeStamp(At(1970, 1, 1, 0, 0, 1, 600000)), 2);  // rounded, not cut
  // 19782 days of 86400 seconds plus 43200 for noon.
  EXPECT_EQ(MiscUtils::GetTimeStamp(At(2024, 2, 29, 12, 0, 0)), 1709208000);

  // POSIX zone strings count hours west of Greenwich, so JST-9 is nine hours ahead of UTC and
  // stamp 0 reads as 09:00.
  ScopedTimeZone tokyo("JST-9");
  EXPECT_EQ(MiscUtils::GetDateTimeByTimeStamp(0), At(1970, 1, 1, 9, 0, 0));
  EXPECT_EQ(MiscUtils::GetDateTimeByTimeStamp(1709208000), At(2024, 2, 29, 21, 0, 0));
  // Back on its own clock, without undoing the zone.
  EXPECT_EQ(MiscUtils::GetTimeStamp(MiscUtils::GetDateTimeByTimeStamp(0)), 9 * 3600);
}

TEST(MiscUtils, GetFileName) {
  // Both kinds of slash split folders, and only the last extension goes. A dot in a folder name or
  // at the start of the file name does not begin an extension.
  const std::pair<std::string, std::string> cases[] = {
      {"a/b/c.txt", "c"},       {"c.txt", "c"},           {"folder/file", "file"},
      {"a\\b\\c.tar.gz", "c.tar"}, {"dir.v2/file", "file"}, {"a/.profile", ".profile"},
      {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(MiscUtils::GetFileName(path), name) << path;
}

TEST(MiscUtils, GetFileInfoFromFolderLeavesOutEditorFiles) {
  GameDataTestEnv env;
  const std::string folder = env.root() + "/files";
  for (const char* name : {"a.png", "a.png.meta", ".DS_Store", "b.txt", "sub/c.png", "sub/c.png.meta"})
    ASSERT_TRUE(MiscUtils::CreateTextFile(folder + "/" + name, ""));

  using Option = MiscUtils::SearchOption;
  // The "*" pattern would match the .meta and .DS_Store files too, so their absence comes from the
  // helper's own filter. Comparing whole vectors also fixes the order.
  EXPECT_EQ(MiscUtils::GetFileInfoFromFolder(folder, Option::TopDirectoryOnly, "*"),
            (std::vector<std::string>{folder + "/a.png", folder + "/b.txt"}));
  EXPECT_EQ(MiscUtils::GetFileInfoFromFolder(folder, Option::AllDirectories, "*.png"),
            (std::vector<std::string>{folder + "/a.png", folder + "/sub/c.png"}));
  EXPECT_TRUE(MiscUtils::GetFileInfoFromFolder(folder + "/none", Option::AllDirectories, "*").empty());
}

TEST(MiscUtils, JsonFromPathAndFromADictionary) {
  GameDataTestEnv env;
  const std::string path = env.root() + "/settings.json";
  ASSERT_TRUE(MiscUtils::CreateTextFile(path, "{ \"b\": 1, \"a\": [true] }"));
  // The file begins with the byte order mark that CreateTextFile writes, so reading has to get
  // past it.
  const auto json = MiscUtils::GetJsonFromPath(path);
  ASSERT_TRUE(json);
  EXPECT_EQ(JsonText::Write(*json), R"({"b":1,"a":[true]})");
  EXPECT_FALSE(MiscUtils::GetJsonFromPath(env.root() + "/missing.json"));

  // The sound settings' shape: every value as text, in the dictionary's order.
  std::vector<std::pair<std::string, std::string>> settings = {
      {"mute", MiscUtils::ToText(false)}, {"muisc", MiscUtils::ToText(0.6f)}, {"sound", MiscUtils::ToText(1.0f)}};
  EXPECT_EQ(JsonText::Write(MiscUtils::GetJsonDataByDictionary(settings)), R"({"mute":"False","muisc":"0.6","sound":"1"})");
  // The map iterates by number, which puts 2 before 10; sorting the keys as text would reverse
  // them.
  const std::map<int, bool> byNumber = {{2, true}, {10, false}};
  EXPECT_EQ(JsonText::Write(MiscUtils::GetJsonDataByDictionary(byNumber)), R"({"2":"True","10":"False"})");
}

TEST(MiscUtils, SmallQuestions) {
  const std::vector<std::pair<std::string, int>> ordered = {{"first", 1}, {"second", 2}};
  EXPECT_EQ(MiscUtils::GetKeyFromIndex(ordered, 1), "second");
  EXPECT_EQ(MiscUtils::GetKeyFromIndex(ordered, 2), std::nullopt);
  EXPECT_EQ(MiscUtils::GetKeyFromIndex(ordered, -1), std::nullopt);

  EXPECT_DOUBLE_EQ(MiscUtils::GetMillionFromByte(3 * 1024 * 1024), 3.0);
  EXPECT_DOUBLE_EQ(MiscUtils::GetMillionFromByte(512 * 1024), 0.5);

  EXPECT_EQ(MiscUtils::GetEnumCount<Room>(), 3);
  EXPECT_EQ(MiscUtils::GetEnumCount<Unnamed>(), 0);
  EXPECT_EQ(MiscUtils::GetEnumCount<int>(), 0);
}

TEST(MiscUtils, BilinearResizeSizes) {
  const engine::RgbaImage source(100, 50);
  // Sizes round up: 100 * 0.333 is 33.3 and gives 34, where rounding to nearest would give 33.
  const std::pair<float, std::pair<int, int>> scales[] = {{0.5f, {50, 25}}, {0.333f, {34, 17}}, {2.0f, {200, 100}}};
  for (const auto& [factor, size] : scales) {
    const engine::RgbaImage scaled = MiscUtils::ScaleTextureBilinear(source, factor);
    EXPECT_EQ(std::make_pair(scaled.width, scaled.height), size) << factor;
  }
  const engine::RgbaImage sized = MiscUtils::SizeTextureBilinear(source, {30.2f, 7.0f});
  EXPECT_EQ(std::make_pair(sized.width, sized.height), std::make_pair(31, 7));
  EXPECT_EQ(MiscUtils::ScaleTextureBilinear(source, 0).width, 0);
  EXPECT_EQ(MiscUtils::ScaleTextureBilinear(engine::RgbaImage(), 2).width, 0);
}

TEST(MiscUtils, BilinearResizeBlendsAndClampsAtTheFarEdges) {
  // Across: black then white. Doubling samples at 0, 0.5, 1 and 1.5 source pixels; the last one
  // clamps to the white edge.
  engine::RgbaImage row(2, 1);
  row.Set(0, 0, {0, 0, 0, 255});
  row.Set(1, 0, {255, 255, 255, 255});
  const engine::RgbaImage wide = MiscUtils::ScaleTextureBilinear(row, 2);
  // Halfway between 0 and 255 is 127.5, which rounds to 128.
  const int expected[] = {0, 128, 255, 255};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(wide.Get(x, 0).r, expected[x]) << x;

  // Up and down: sampling starts at the bottom row, so the clamped edge is the top one.
  engine::RgbaImage column(1, 2);
  column.Set(0, 0, {255, 0, 0, 255});  // top
  column.Set(0, 1, {0, 0, 255, 255});  // bottom
  const engine::RgbaImage tall = MiscUtils::ScaleTextureBilinear(column, 2);
  // From the bottom, the samples fall at source rows 0, 0.5, 1 and 1.5, giving red 0, 128, 255 and
  // a clamped 255; the list reads them from the top.
  const int red[] = {255, 255, 128, 0};  // top to bottom
  for (int y = 0; y < 4; ++y) EXPECT_EQ(tall.Get(0, y).r, red[y]) << y;
}
