/*
 * Checks the key-value store that keeps a player's settings in a JSON file. Each change is written
 * at once, so the tests open a second Preferences on the same path to see what reached the disk.
 * They cover types across a restart, values edited by hand, damaged files and a failing disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/preferences.hpp"
#include "platform_test_folder.hpp"

namespace fs = engine::fs;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

TEST(PlatformPreferences, ValuesSurviveRestartWithTheirTypes) {
  PlatformTestFolder folder;
  const std::string path = folder / "prefs.json";
  {
    // The block ends this object, so the values read after it can only come from the file.
    Preferences prefs(path);
    prefs.SetInt("level", 7);
    prefs.SetInt("debt", -3);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 3.0f);  // must stay a float, not turn into an int
    prefs.SetString("name", "\"厨房\"\n");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
  }  // no Save(): every change is already on disk

  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("level"), 7);
  EXPECT_EQ(prefs.GetInt("debt"), -3);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("whole"), 3.0f);
  EXPECT_EQ(prefs.GetString("name"), "\"厨房\"\n");
  EXPECT_FALSE(prefs.HasKey("gone"));
  // The comma belongs to the check: it proves that the number stops after 0.1, which a longer form
  // such as 0.1000000014 would not satisfy.
  EXPECT_NE(fs::ReadAllText(path)->find("0.1,"), std::string::npos);  // readable, not 0.1000000014

  // Asking under another type answers the default.
  EXPECT_EQ(prefs.GetInt("whole", -1), -1);
  EXPECT_EQ(prefs.GetInt("name", -1), -1);
  // No conversion takes place even where it would lose nothing: the int 7 is not handed out as
  // 7.0.
  EXPECT_EQ(prefs.GetFloat("level", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("level", "none"), "none");
  EXPECT_EQ(prefs.GetInt("missing"), 0);
  EXPECT_EQ(prefs.GetString("missing"), "");

  // Retyping a key replaces it.
  prefs.SetFloat("level", 1.0f);
  // A fresh object reads the file, so the new type has replaced the old one on disk too.
  EXPECT_EQ(Preferences(path).GetFloat("level"), 1.0f);
  EXPECT_EQ(Preferences(path).GetInt("level", -1), -1);
}

TEST(PlatformPreferences, HandEditedValuesOutOfRangeAnswerDefault) {
  PlatformTestFolder folder;
  const std::string path = folder / "prefs.json";
  // 5000000000 is beyond the largest int, 2147483647, which itself must still be accepted. 1e300
  // is valid JSON but exceeds a float's range of about 3.4e38.
  ASSERT_TRUE(fs::WriteAllText(
      path, R"({"big": 5000000000, "small": -5000000000, "max": 2147483647, "huge": 1e300,
                "flag": true, "list": [1]})"));
  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("big", -1), -1);
  EXPECT_EQ(prefs.GetInt("small", -1), -1);
  EXPECT_EQ(prefs.GetInt("max"), 2147483647);
  EXPECT_EQ(prefs.GetFloat("huge", -1.0f), -1.0f);
  // A value of a type the store has no getter for still counts as a present key, but getters
  // answer their default.
  EXPECT_TRUE(prefs.HasKey("flag"));
  EXPECT_EQ(prefs.GetInt("flag", -1), -1);
  EXPECT_EQ(prefs.GetString("list", "none"), "none");

  LogCapture log;
  // JSON has no way to write NaN or infinity, so such a value is dropped with a warning and the
  // key is not created.
  prefs.SetFloat("nan", std::nanf(""));
  prefs.SetFloat("inf", INFINITY);
  EXPECT_FALSE(prefs.HasKey("nan"));
  EXPECT_FALSE(prefs.HasKey("inf"));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "non-finite"));
}

TEST(PlatformPreferences, CorruptFileIsSetAsideAndStoreStartsEmpty) {
  // An object cut short, an empty file, valid JSON that is not an object, and bytes that are not
  // UTF-8.
  for (const std::string contents : {"{\"level\": 3", "", "[1, 2]", "\xff\xfe{}"}) {
    SCOPED_TRACE(contents);
    PlatformTestFolder folder;
    const std::string path = folder / "prefs.json";
    ASSERT_TRUE(fs::WriteAllText(path, contents));
    {
      LogCapture log;
      Preferences prefs(path);
      EXPECT_TRUE(log.contains(LogLevel::Warning, path));
      EXPECT_FALSE(prefs.HasKey("level"));
      // The damaged content is kept byte for byte under a new name, so the next save cannot
      // destroy it.
      EXPECT_EQ(fs::ReadAllText(path + ".corrupt"), contents);
      prefs.SetInt("level", 4);
    }
    LogCapture log;
    EXPECT_EQ(Preferences(path).GetInt("level"), 4);
    // Opening again logs nothing, so the first change left a valid file in place of the damaged
    // one.
    EXPECT_TRUE(log.entries().empty());
  }
}

TEST(PlatformPreferences, FailedSaveKeepsTheFileAndTheValueInMemory) {
  PlatformTestFolder folder;
  const std::string path = folder / "prefs.json";
  Preferences prefs(path);
  prefs.SetInt("coins", 10);
  {
    LogCapture log;
    // Fails every write. SetInt saves immediately and so runs into it; the hook is cleared at once
    // so that the later Save can succeed.
    fs::testing::SetWriteFault([](std::size_t) { return true; });
    prefs.SetInt("coins", 20);
    fs::testing::SetWriteFault({});
    EXPECT_TRUE(log.contains(LogLevel::Error, path));
  }
  EXPECT_EQ(prefs.GetInt("coins"), 20);
  // Memory holds 20 while the file still holds 10, until Save writes the value again.
  EXPECT_EQ(Preferences(path).GetInt("coins"), 10);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(path).GetInt("coins"), 20);
}
