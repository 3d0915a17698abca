// Bad input of every kind reaches a reader, gets a short clear message, and the game carries on:
// no crash, no hang, nothing the player saved lost. Each case is a small fixture; the inputs the
// fuzz targets found are among them (fuzz/regressions/ replays those files too).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio/audio_settings.hpp"
#include "data/data_manage.hpp"
#include "data/lt_csv_loader.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/texture_cache.hpp"
#include "game_data_test_support.hpp"
#include "sdk/channel_info_vo.hpp"

using engine::LogCapture;

namespace {

// No message quotes a bad value whole.
void ExpectShortMessages(const LogCapture& log) {
  // The limit is in bytes. The failure text is cut to 200 so that a runaway message doesn't flood
  // the test output.
  for (const auto& entry : log.entries()) EXPECT_LT(entry.text.size(), 600u) << entry.text.substr(0, 200);
}

}  // namespace

TEST(BadInput, DeepNestingIsRefusedByEveryJsonReader) {
  // The brackets balance, so depth is all that is wrong with this text.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Opens like a real template, so a reader meets the nesting inside a member. The braces also
  // hold no keys and aren't closed, which is why "malformed" is an accepted answer below.
  const std::string deepObject = R"({"name":"x","children":[)" + std::string(50000, '{') + "}";
  GameDataTestEnv env;
  // `refuses` feeds the text to one reader and returns true if the reader turned it down.
  struct Reader {
    const char* name;
    std::function<bool(const std::string&)> refuses;
  };
  const std::vector<Reader> readers = {
      {"save",
       [&env](const std::string& t) {
         env.WriteSave("Level.json", t);
         DataManage data;
         data.Init();
         // Refusing a save means moving it aside with its bytes intact, so the player's data can
         // still be recovered.
         return env.ReadSave("Level.json.corrupt") == t;
       }},
      {"template", [](const std::string& t) { return !engine::Templates::Parse("deep", t); }},
      {"clip", [](const std::string& t) { return !engine::AnimationClip::Parse("deep", t); }},
      {"sound settings", [](const std::string& t) { return !AudioSettings::Read(t, "Audio.json"); }},
      {"channel config",
       [](const std::string& t) {
         // The config table is a shared singleton; it is emptied first so that an empty table
         // afterwards speaks for this text.
         OVChannel::ChannelInfoVoCfgMgr::SP().Clear();
         OVChannel::ChannelInfoVoCfgMgr::SP().Init(t);
         return OVChannel::ChannelInfoVoCfgMgr::SP().ItemTable().empty();
       }},
      {"preferences",
       [&env](const std::string& t) {
         const std::string path = env.root() + "/prefs.json";
         engine::fs::WriteAllText(path, t);
         engine::Preferences prefs(path);
         return !prefs.HasKey("a") && engine::fs::Exists(path + ".corrupt");
       }},
  };
  for (const std::string* text : {&deep, &deepObject})
    for (const Reader& reader : readers) {
      SCOPED_TRACE(reader.name);
      LogCapture log;
      EXPECT_TRUE(reader.refuses(*text));
      // The readers word their refusals differently; one of these four phrases must appear for
      // each of the twelve runs.
      EXPECT_TRUE(log.contains("nested deeper than") || log.contains("malformed") || log.contains("not JSON") ||
                  log.contains("not a JSON array"))
          << (log.entries().empty() ? "" : log.entries().front().text);
      ExpectShortMessages(log);
      // Both texts go through the same folder, so a file set aside for the first would otherwise
      // pass for one set aside for the second.
      std::filesystem::remove(env.root() + "/prefs.json.corrupt");
      std::filesystem::remove(env.SavePath("Level.json.corrupt"));
    }
}

// A save that crashed every start would stop the game for good: each is moved aside with the
// member it trips on named, and the game goes on from the shipped table.
TEST(BadInput, SavesWithWrongKindsOrNumbersOutOfRangeAreKeptAsideNamingTheMember) {
  struct Case {
    std::string save;
    const char* named;
  };
  // The message gives the record's index and member: in the second row the first record is fine,
  // so it must name [1]. 2147483647 is the largest 32-bit int and is still refused as an id. The
  // 5000-character hint is quoted from its start, and the length check below makes sure the quote
  // is cut.
  const Case cases[] = {
      {R"([{"id":2147483647,"unLock":true}])", "[0].id is 2147483647"},
      {R"([{"id":1},{"id":1e20}])", "[1].id is 1e+20"},
      {R"([{"id":-1,"unLock":true}])", "[0].id is -1"},
      {R"([{"id":"1"}])", "[0].id is \"1\""},
      {R"([{"id":1,"unLock":1}])", "[0].unLock is 1, not true or false"},
      {R"([5])", "[0] is not a LevelData object: 5"},
      {"[{\"id\":1,\"hint\":\"" + std::string(5000, 'x') + "\"}]", "[0].hint is \"xxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save.substr(0, 60));
    GameDataTestEnv env;
    // The shipped table has two levels, and that is what must be loaded once the save is set
    // aside.
    env.Ship("Level.json", R"([{"id":1},{"id":2}])");
    env.WriteSave("Level.json", c.save);
    LogCapture log;
    DataManage data;
    data.Init();
    EXPECT_TRUE(log.contains(c.named)) << (log.entries().empty() ? "" : log.entries().front().text);
    ExpectShortMessages(log);
    EXPECT_EQ(env.ReadSave("Level.json.corrupt"), c.save);
    EXPECT_EQ(data.levelList.size(), 2u);
    EXPECT_EQ(data.GetCurLevel(), 1);
  }
}

TEST(BadInput, AnUnlockedLevelOutOfRangeIsNotReadAsAnother) {
  // The quotes inside these literals matter: they are pasted into the JSON as they stand, so the
  // level arrives as a text in some rows and as a bare number in the others.
  for (const char* level : {R"("4294967298")", "4294967298", R"("-3")", "1e3", R"("99999999999")"}) {
    SCOPED_TRACE(level);
    GameDataTestEnv env;
    env.Ship("Level.json", R"([{"id":1,"unLock":true},{"id":2}])");
    env.WriteSave("Set.json", std::string(R"({"level":)") + level + "}");
    DataManage data;
    data.Init();
    // Level 1 is the shipped level marked as unlocked, so the rebuilt current level is the one
    // after it.
    EXPECT_EQ(data.GetCurLevel(), 2) << "rebuilt from the passed levels";
  }
}

TEST(BadInput, TemplateMembersOfTheWrongKindAreNamedAndTheRestIsBuilt) {
  struct Case {
    std::string text;
    const char* named;
  };
  // The rows all carry a child named "kept", which must still be built whatever is wrong beside
  // it. 1e300 fits a double but not a float, so it parses as JSON and is refused when it reaches
  // the field.
  const Case cases[] = {
      {R"({"name": 5, "children": [{"name": "kept"}]})", "\"name\" is 5, not a text"},
      {R"({"name": "a", "components": [5], "children": [{"name": "kept"}]})", "a component is 5"},
      {R"({"name": "a", "components": [{"type": 5}], "children": [{"name": "kept"}]})", "\"type\" is 5"},
      {R"({"name": "a", "components": "Image", "children": [{"name": "kept"}]})", "\"components\" is \"Image\""},
      {R"({"name": "a", "rect": 5, "children": [{"name": "kept"}]})", "\"rect\" is 5"},
      {R"({"name": "a", "layer": 1e20, "children": [{"name": "kept"}]})", "\"layer\" is 1e+20"},
      {R"({"name": "a", "children": [{"name": "kept", "rect": {"z": 1e300, "size": [1e300, 1]}}]})", "'z' is 1e+300"},
      {R"({"name": "a", "components": [{"type": "Image", "color": [1e300, 0, 0]}], "children": [{"name": "kept"}]})",
       "does not fit the field"},
      // Found by the fuzzer: a path longer than the system allows made the file test throw.
      {R"({"name": "a", "components": [{"type": "Image", "sprite": "Sprites/)" + std::string(5000, 'N') +
           R"("}], "children": [{"name": "kept"}]})",
       "no resource 'Sprites/NNNN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 100));
    // Covers both Parse and Instantiate, since a bad member may be reported by either.
    LogCapture log;
    const auto tmpl = engine::Templates::Parse("bad", c.text);
    ASSERT_NE(tmpl, nullptr);
    engine::World world;
    engine::GameObject* root = engine::Templates::Instantiate(*tmpl, nullptr, world);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->Find("kept"), nullptr);
    EXPECT_TRUE(log.contains(c.named)) << (log.entries().empty() ? "" : log.entries().front().text);
  }
}

// Nested templates are capped in depth; one that holds itself six times also needs a cap on the
// objects made, or it would build 6^16 of them.
TEST(BadInput, ATemplateThatHoldsItselfManyTimesStopsAtTheObjectCap) {
  GameDataTestEnv env;
  std::filesystem::create_directories(env.root() + "/assets/Prefabs");
  std::string self = R"({"name": "Self", "children": [)";
  // The six children all name the template being built, so the objects multiply by six at every
  // level.
  for (int i = 0; i < 6; ++i) self += std::string(i ? "," : "") + R"({"template": "Prefabs/Self"})";
  engine::fs::WriteAllText(env.root() + "/assets/Prefabs/Self.json", self + "]}");
  // Templates are cached by the loader, so the cache is emptied before the new file is read and
  // again at the end, to keep this template from later tests.
  engine::Templates::ClearCache();
  LogCapture log;
  engine::World world;
  engine::GameObject* root = engine::Templates::Instantiate(*engine::Templates::Load("Prefabs/Self"), nullptr, world);
  ASSERT_NE(root, nullptr);
  // Leaves room for one object beyond the 20000 that the error message names.
  EXPECT_LE(root->GetComponentsInChildren<engine::RectTransform>(true).size(), 20001u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "more than 20000 objects"));
  engine::Templates::ClearCache();
}

// 1e400 does not even fit a double: the JSON reader throws on it (it once escaped the clip and
// template parsers).
TEST(BadInput, NumbersBeyondADoubleAreUnreadableJsonNotACrash) {
  LogCapture log;
  // Unlike 1e300, which costs a single member, 1e400 makes the whole text unreadable, so both
  // parsers return null.
  EXPECT_EQ(engine::AnimationClip::Parse("huge", R"({"length": 1e400})"), nullptr);
  EXPECT_EQ(engine::Templates::Parse("huge", R"({"name": "a", "layer": 1e400})"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "number overflow"));
}

TEST(BadInput, ClipNumbersOutOfRangeAreRefusedPerKeyAndEvent) {
  LogCapture log;
  // Mixes good and bad entries in one clip, so that the counts below show what each fault costs: a
  // key, an event or just one argument.
  const auto clip = engine::AnimationClip::Parse("bad", R"({
    "length": -1,
    "tracks": [{"path": "a", "alpha": [[0, 1e300], ["later", 1], [0.5, 0.5]]}],
    "events": [{"time": 0.1, "method": "Event1", "int": 1e20}, {"time": "soon", "method": "Event2"},
               {"time": 0.2, "method": "Event3", "float": 1e300}]})");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(log.contains("\"length\" must be a number"));
  ASSERT_EQ(clip->tracks.size(), 1u);
  // The first key's value is too large for a float and the second key's time is a text.
  EXPECT_EQ(clip->tracks[0].curves[0].keys.size(), 1u) << "only [0.5, 0.5] fits";
  EXPECT_TRUE(log.contains("\"int\" value 1e+20 has the wrong type or range"));
  EXPECT_TRUE(log.contains("\"float\" value 1e+300 has the wrong type or range"));
  // Event1 and Event3 stay although their arguments were refused; Event2 goes because its time is
  // a text.
  EXPECT_EQ(clip->events.size(), 2u) << "the event without a usable time is dropped";
}

TEST(BadInput, AnUnclosedQuoteDropsOneRecordAndTheTableGoesOnInLinearTime) {
  std::string text = "KEY,EN\nbroken,\"never closed\n";
  for (int i = 0; i < 100000; ++i) text += "k" + std::to_string(i) + ",v\n";
  LogCapture log;
  LTCSVLoader csv;
  csv.ReadMultiLine(text);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not closed within 64 lines"));
  ExpectShortMessages(log);
  // The broken record takes its own line and the next 63, k0 to k62, before the reader gives up on
  // the quote. With the header that leaves 1 + 100000 - 63 = 99938 rows.
  ASSERT_EQ(csv.GetRow(), 1 + 100000 - 63);
  // The last line read in its place shows that the reader found the record boundaries again.
  EXPECT_EQ(csv.GetValueAt(0, csv.GetRow() - 1), "k99999");

  // One quoted field holding a great many commas is one field.
  std::string wide = "\"";
  for (int i = 0; i < 20000; ++i) wide += "a,";
  LTCSVLoader one;
  one.ReadMultiLine("KEY,EN\nx," + wide + "end\"\n");
  ASSERT_EQ(one.GetRow(), 2);
  // 20000 times "a," is 40000 characters, and "end" adds 3; the quotes themselves aren't part of
  // the value.
  EXPECT_EQ(one.GetValueAt(1, 1).size(), 40003u);
}

TEST(BadInput, SpritesThatCannotBeShownAreRefusedWithTheirReason) {
  struct Case {
    const char* bytes;
    const char* reason;
  };
  // The size limit holds for a declared height as well as for a viewBox without width or height,
  // and one side over 8192 is enough: the second picture is just 10 high.
  const Case cases[] = {
      {"", "the file is empty"},
      // Found by the fuzzer: drawn at its declared size this takes gigabytes and minutes.
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="996252"><rect width="1" height="1"/></svg>)",
       "declares a size over 8192 pixels a side"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20000 10"><rect width="1" height="1"/></svg>)",
       "declares a size over 8192 pixels a side"},
      // Found by the fuzzer: another format's decoder believed a huge size in a broken header.
      {"gimp xcf BMo\x89\x00\x00P\xdd\xff", "not an SVG or PNG picture"},
  };
  GameDataTestEnv env;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // The name ends in .svg for the last row too, so that refusal has to come from the bytes and
    // not from the extension.
    const std::string file = env.root() + "/sprite.svg";
    engine::fs::WriteAllText(file, c.bytes);
    LogCapture log;
    EXPECT_EQ(engine::SpriteImage::Load(file), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reason));
  }
}
