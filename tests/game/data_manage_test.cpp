/*
 * Pins down how DataManage turns shipped JSON tables and save files into its in-memory lists, and
 * which bytes it writes back. The fixture tests put tables and saves into a GameDataTestEnv and
 * check lists, logs and exact file contents, so a change of spacing or member order in the writer
 * breaks them just as a change of logic does. Tables and saves have to be in place before Init,
 * while Set.json is read anew by GetCurLevel. The tests at the end exercise the JSON reader and
 * writer without any files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json_text.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "game_data_test_support.hpp"

using engine::LogCapture;
using engine::LogLevel;

namespace {

constexpr std::string_view kBom = GameDataTestEnv::kBom;

// Builds records 1 to count, with unLock true up to and including passedUpTo. LevelTable(2, 1)
// gives two records, the first with unLock true and the second false. The text has no spaces and
// keeps the member order of the save writer, so tests can compare it with a written save byte for
// byte.
std::string LevelTable(int count, int passedUpTo = 0) {
  std::string text = "[";
  for (int id = 1; id <= count; ++id) {
    if (id > 1) text += ",";
    text += "{\"id\":" + std::to_string(id) + ",\"unLock\":" + (id <= passedUpTo ? "true" : "false") +
            ",\"hint\":false,\"answer\":false}";
  }
  return text + "]";
}

std::string WithBom(std::string_view text) { return std::string(kBom) + std::string(text); }

// Own shipped tables: `levels` level records and two endings.
class DataManageTest : public ::testing::Test {
 protected:
  // Must run before data.Init(). The endings sit at levels 5 and 10 whatever count is passed, so a
  // test may ship fewer levels than the endings refer to.
  void Ship(int levels) {
    env.Ship("Level.json", LevelTable(levels));
    env.Ship("Collect.json", R"([{"Id":1,"Level":5,"IsLock":true,"IconPath":"collect_5"},)"
                             R"({"Id":2,"Level":10,"IsLock":true,"IconPath":"collect_10"}])");
    env.Ship("Tip.json", R"([{"Id":1,"Level":1,"TipImg":"hint_1","UnLock":false}])");
    env.Ship("Goods.json", R"([{"Num":1,"CurLevel":1,"IconID":"d_sh","IsUse":true,"UseTarget":["sw1_guo"]}])");
  }

  // Declared before data, so the environment is set up before DataManage is constructed and
  // outlives it.
  GameDataTestEnv env;
  DataManage data;
};

}  // namespace

TEST(DataManageShipped, FirstStartCopiesShippedTextsAndASecondRunChangesNothing) {
  GameDataTestEnv env(GameDataTestEnv::Assets::Shipped);
  engine::World world;  // as at start-up: the shipped texts come through the resources manager
  DataManage first;
  first.Init();

  const auto shippedLevel = engine::fs::ReadAllText(std::string(FK_ASSETS_DIR) + "/Config/Level.json");
  const auto shippedCollect = engine::fs::ReadAllText(std::string(FK_ASSETS_DIR) + "/Config/Collect.json");
  ASSERT_TRUE(shippedLevel && shippedCollect);
  // The save is the shipped text itself with a byte order mark in front, not a re-serialised list;
  // any reformatting on first start would show here.
  EXPECT_EQ(env.ReadSave("Level.json"), WithBom(*shippedLevel));
  EXPECT_EQ(env.ReadSave("Collect.json"), WithBom(*shippedCollect));
  // Starting up must not create Set.json. The current level still reads as 1 without it.
  EXPECT_FALSE(engine::fs::Exists(env.SavePath("Set.json")));
  EXPECT_EQ(first.GetCurLevel(), 1);

  ASSERT_EQ(first.levelList.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(first.levelList[i], (LevelData{i + 1, false, false, false}));
  EXPECT_FALSE(first.hintList.empty());
  EXPECT_FALSE(first.goodsList.empty());
  EXPECT_FALSE(first.collectList.empty());

  // A second instance over the same save folder stands for the next start of the game. It finds
  // saves as long as the shipped tables, so it has nothing to append.
  DataManage second;
  second.Init();
  EXPECT_EQ(env.ReadSave("Level.json"), WithBom(*shippedLevel));
  EXPECT_EQ(env.ReadSave("Collect.json"), WithBom(*shippedCollect));
  EXPECT_EQ(second.levelList, first.levelList);
}

TEST_F(DataManageTest, SavesLiveInTheConfigFolderOfTheDataFolder) {
  EXPECT_EQ(UtilPath::ConfigFolderPath(), env.root() + "/data/config/");
  EXPECT_EQ(UtilPath::levelConfigPath(), env.SavePath("Level.json"));
  EXPECT_EQ(UtilPath::collectConfigPath(), env.SavePath("Collect.json"));
  EXPECT_EQ(UtilPath::setConfigPath(), env.SavePath("Set.json"));
  EXPECT_EQ(UtilPath::audioConfigPath(), env.SavePath("Audio.json"));
}

TEST_F(DataManageTest, AShorterSaveGetsTheNewShippedRecordsAppended) {
  Ship(50);
  // The save has 40 records with levels 1 to 12 passed, against 50 shipped. Records 41 to 50 come
  // from the shipped table, and the first 40 keep their progress.
  env.WriteSave("Level.json", LevelTable(40, /*passedUpTo=*/12));
  data.Init();

  ASSERT_EQ(data.levelList.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(data.levelList[i], (LevelData{i + 1, i < 12, false, false})) << i;
  // The merged list is written back at once, and in the writer's own form: the save had no byte
  // order mark before and has one now.
  EXPECT_EQ(env.ReadSave("Level.json"), WithBom(LevelTable(50, 12)));
}

// Four saved records against three shipped ones: the extra record 4 survives, and members left out
// of a record read as false. The final comparison with the hand-spaced text proves that Init did
// not rewrite the file.
TEST_F(DataManageTest, ASaveAsLongOrLongerThanTheShippedTableIsUsedAndLeftAlone) {
  Ship(3);
  // Any spacing, no byte order mark, unknown members: all read.
  const std::string saved =
      "[ {\"id\": 1, \"unLock\": true, \"hint\": true, \"answer\": false, \"extra\": 5},\n"
      "  {\"id\": 2, \"unLock\": true},\n  {\"id\": 3},\n  {\"id\": 4, \"answer\": true} ]\n";
  env.WriteSave("Level.json", saved);
  data.Init();

  const std::vector<LevelData> expected = {{1, true, true, false}, {2, true, false, false}, {3, false, false, false},
                                           {4, false, false, true}};
  EXPECT_EQ(data.levelList, expected);
  EXPECT_EQ(env.ReadSave("Level.json"), saved);
}

TEST_F(DataManageTest, AFailedExtensionWriteIsIgnoredAndTheMergedListStillServes) {
  Ship(5);
  env.WriteSave("Level.json", WithBom(LevelTable(2, 2)));
  // This hook fails every write regardless of size, so the merged list cannot reach the disk.
  engine::fs::testing::SetWriteFault([](std::size_t) { return true; });
  data.Init();
  // The hook is set through a free function and not tied to the fixture, so it has to be cleared
  // here or later writes would fail as well.
  engine::fs::testing::SetWriteFault({});

  EXPECT_EQ(data.levelList.size(), 5u);
  // Index 1 is level 2, passed in the save. It shows that the list is the merged one and not a
  // plain copy of the shipped table.
  EXPECT_TRUE(data.levelList[1].unLock);
  EXPECT_EQ(env.ReadSave("Level.json"), WithBom(LevelTable(2, 2)));
}

TEST_F(DataManageTest, AnUnreadableSaveIsKeptAsCorruptAndTheShippedTableServes) {
  // Each entry fails at a different stage: broken JSON, a wrong top-level kind, a wrong member
  // kind, elements that are not records, and no content at all. In the first, a record takes 50
  // characters, so with bracket and commas the fourth would end at 204 and the cut at 200 falls
  // inside it.
  const std::string cases[] = {
      std::string(LevelTable(30, 9)).substr(0, 200),  // cut off mid-write
      WithBom("{\"id\":1}"),                           // not an array
      "[{\"id\":\"one\"}]",                           // wrong member kind
      "[1,2,3]",                                       // not records
      "",
      std::string(kBom),
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    // A fresh environment per case, so a .corrupt file left by one case cannot satisfy the checks
    // of the next.
    GameDataTestEnv own;
    own.Ship("Level.json", LevelTable(50));
    own.Ship("Collect.json", "[]");
    own.WriteSave("Level.json", bytes);
    LogCapture log;
    DataManage fresh;
    fresh.Init();

    EXPECT_EQ(fresh.levelList.size(), 50u);
    // The unreadable bytes are kept unchanged under the new name, and the log names that path, so
    // a player's damaged progress can still be recovered by hand.
    EXPECT_EQ(own.ReadSave("Level.json.corrupt"), bytes);
    EXPECT_EQ(own.ReadSave("Level.json"), WithBom(LevelTable(50)));
    EXPECT_TRUE(log.contains(LogLevel::Warning, own.SavePath("Level.json.corrupt")));
  }
}

// With no shipped Level, Collect or Tip table the lists stay empty. Writing them out would leave
// an empty save behind, so the test insists that no file appears.
TEST_F(DataManageTest, AMissingShippedTableWritesNoEmptySave) {
  env.Ship("Goods.json", "[]");
  LogCapture log;
  data.Init();

  EXPECT_TRUE(data.levelList.empty());
  EXPECT_TRUE(data.collectList.empty());
  EXPECT_TRUE(data.hintList.empty());
  EXPECT_FALSE(engine::fs::Exists(env.SavePath("Level.json")));
  EXPECT_FALSE(engine::fs::Exists(env.SavePath("Collect.json")));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Config/Level"));
}

TEST_F(DataManageTest, SetCurLevelNeverLowersTheStoredLevel) {
  Ship(50);
  data.Init();
  EXPECT_EQ(data.GetCurLevel(), 1);

  data.SetCurLevel(7);
  EXPECT_EQ(data.GetCurLevel(), 7);
  // The odd spacing works as a marker: any write replaces it with the compact form. Level 3 is
  // below the stored 7 and leaves it alone, while setting 7 again does write, so only a lower
  // level is skipped.
  const std::string spaced = "{ \"level\" : \"7\" }\n";
  env.WriteSave("Set.json", spaced);
  data.SetCurLevel(3);
  EXPECT_EQ(env.ReadSave("Set.json"), spaced);  // nothing written
  data.SetCurLevel(7);
  EXPECT_EQ(env.ReadSave("Set.json"), WithBom("{\"level\":\"7\"}"));

  // One past the 50 shipped levels is stored as it is and not clamped to 50.
  data.SetCurLevel(51);  // passing the last level
  EXPECT_EQ(env.ReadSave("Set.json"), WithBom("{\"level\":\"51\"}"));
  EXPECT_EQ(data.GetCurLevel(), 51);
}

// The level may be a string or a number, with or without the mark and beside other members. Init
// is not called, since a usable Set.json needs no level list, and the empty log shows that none of
// these forms counts as damaged.
TEST_F(DataManageTest, ALevelNumberWrittenAnyReasonableWayIsRead) {
  const std::pair<std::string, int> cases[] = {
      {WithBom("{\"level\":\"8\"}"), 8},
      {"\n {\"level\": \"12\"} ", 12},
      {"{\"other\":1,\"level\":9}", 9},
  };
  for (const auto& [text, level] : cases) {
    env.WriteSave("Set.json", text);
    LogCapture log;
    EXPECT_EQ(data.GetCurLevel(), level) << text;
    EXPECT_TRUE(log.entries().empty()) << text;
  }
}

// Levels 1 to 6 are passed, so the rebuilt value is 7. This relies on Init having filled levelList
// before GetCurLevel is asked.
TEST_F(DataManageTest, ASetFileWithoutAUsableLevelIsRebuiltFromThePassedLevels) {
  Ship(50);
  env.WriteSave("Level.json", LevelTable(50, /*passedUpTo=*/6));
  data.Init();
  // All of these parse as JSON but hold no usable level: absent, empty, not numeric, trailing
  // letters, zero, negative, or the wrong kind. "7a" must not be taken as 7; as the rebuilt level
  // is also 7, the warning is what tells the two apart.
  const std::string cases[] = {"{}", "{\"level\":\"\"}", "{\"level\":\"seven\"}", "{\"level\":\"7a\"}",
                               "{\"level\":\"0\"}", "{\"level\":\"-3\"}", "{\"level\":true}", "[\"7\"]"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    env.WriteSave("Set.json", text);
    LogCapture log;
    EXPECT_EQ(data.GetCurLevel(), 7);
    EXPECT_TRUE(log.contains(LogLevel::Warning, env.SavePath("Set.json")));
    EXPECT_EQ(env.ReadSave("Set.json"), WithBom("{\"level\":\"7\"}"));
    // A corrupt copy is kept only for text that does not parse, so valid JSON without a level
    // leaves none.
    EXPECT_FALSE(engine::fs::Exists(env.SavePath("Set.json.corrupt")));
  }
}

TEST_F(DataManageTest, ASetFileThatIsNotJsonIsKeptAndRebuilt) {
  Ship(50);
  data.Init();  // nothing passed: level 1
  env.WriteSave("Set.json", "{\"lev");
  LogCapture log;
  EXPECT_EQ(data.GetCurLevel(), 1);
  EXPECT_EQ(env.ReadSave("Set.json.corrupt"), "{\"lev");
  EXPECT_TRUE(log.contains(LogLevel::Warning, env.SavePath("Set.json.corrupt")));
  EXPECT_EQ(env.ReadSave("Set.json"), WithBom("{\"level\":\"1\"}"));
}

TEST_F(DataManageTest, SetLevelDataSavesThenTellsTheOpenHintPopUpOnce) {
  Ship(3);
  data.Init();
  std::vector<LevelData> told;
  data.onUpdataLevel = CallBack1<LevelData>::Function([&](LevelData record) { told.push_back(record); });

  // The caller changes the record inside levelList first and then passes that same record, so the
  // saved table and the callback both carry the change.
  data.levelList[1].hint = true;
  data.SetLevelData(data.levelList[1]);
  EXPECT_EQ(env.ReadSave("Level.json"),
            WithBom(R"([{"id":1,"unLock":false,"hint":false,"answer":false},)"
                    R"({"id":2,"unLock":false,"hint":true,"answer":false},)"
                    R"({"id":3,"unLock":false,"hint":false,"answer":false}])"));
  EXPECT_EQ(told, (std::vector<LevelData>{{2, false, true, false}}));

  // With the callback set to null, SetLevelData must still work; the count staying at 1 shows that
  // nobody was told.
  data.onUpdataLevel = nullptr;  // the pop-up closed
  data.levelList[1].answer = true;
  data.SetLevelData(data.levelList[1]);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(DataManageTest, APopUpDestroyedWithoutClearingItsCallbackIsNotCalled) {
  Ship(3);
  data.Init();
  engine::World world;
  engine::GameObject* popUp = world.CreateObject("GetHintNode");
  int calls = 0;
  // Bind ties the callback to the pop-up object, unlike Function in the test above. That tie is
  // what keeps the call from running once the object has been destroyed and a frame has passed.
  data.onUpdataLevel = CallBack1<LevelData>::Bind(popUp, [&](LevelData) { ++calls; });
  world.Destroy(popUp);
  world.RunFrame(1.0 / 60);
  data.SetLevelData(data.levelList[0]);
  EXPECT_EQ(calls, 0);
}

TEST_F(DataManageTest, AFailedSaveLeavesThePreviousProgressWhole) {
  Ship(3);
  data.Init();
  data.levelList[0].unLock = true;
  data.SetLevelData(data.levelList[0]);
  const auto before = env.ReadSave("Level.json");

  // Lets a write begin and fails it after more than 10 bytes. A writer that overwrote Level.json
  // in place would leave it cut short, so the unchanged file shows that the old save is not
  // touched until the new one is complete.
  engine::fs::testing::SetWriteFault([](std::size_t bytesSoFar) { return bytesSoFar > 10; });
  data.levelList[1].unLock = true;
  data.SetLevelData(data.levelList[1]);
  engine::fs::testing::SetWriteFault({});

  EXPECT_EQ(env.ReadSave("Level.json"), before);
}

TEST_F(DataManageTest, SetCollectUnlocksTheFirstEndingOfTheLevel) {
  Ship(10);
  data.Init();
  // Level 10 belongs to the ending with Id 2. Unlocking means IsLock becomes false, and the whole
  // table is saved with the other ending still locked.
  const CollectData* collected = data.SetCollect(10);
  ASSERT_NE(collected, nullptr);
  EXPECT_EQ(collected->Id, 2);
  EXPECT_EQ(env.ReadSave("Collect.json"),
            WithBom(R"([{"Id":1,"Level":5,"IsLock":true,"IconPath":"collect_5"},)"
                    R"({"Id":2,"Level":10,"IsLock":false,"IconPath":"collect_10"}])"));

  LogCapture log;
  // Level 3 has no ending, so the result is null and callers have to check it before use.
  EXPECT_EQ(data.SetCollect(3), nullptr);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "level 3"));
}

TEST_F(DataManageTest, LoadsTheReadOnlyTablesInFieldTerms) {
  Ship(1);
  data.Init();
  ASSERT_EQ(data.hintList.size(), 1u);
  EXPECT_EQ(data.hintList[0], (LevelHint{1, 1, "hint_1", false}));
  ASSERT_EQ(data.goodsList.size(), 1u);
  EXPECT_EQ(data.goodsList[0].IconID, "d_sh");
  EXPECT_EQ(data.goodsList[0].UseTarget, std::vector<std::string>{"sw1_guo"});
  EXPECT_TRUE(data.goodsList[0].ComposeID.empty());  // missing members keep their defaults
}

TEST(DataManageRecords, LevelDataTextForm) {
  // The uneven spacing after the commas and the capitalised True and False are part of the
  // expected text.
  EXPECT_EQ((LevelData{3, true, false, true}).ToString(), "Id: 3, unLock: True, hint: False,answer:True");
}

TEST(SaveFormat, WritesCompactAsciiJsonInMemberOrder) {
  using nlohmann::ordered_json;
  const std::pair<ordered_json, std::string> cases[] = {
      {ordered_json{{"level", "8"}}, R"({"level":"8"})"},
      {ordered_json{{"z", 1}, {"a", false}, {"m", nullptr}}, R"({"z":1,"a":false,"m":null})"},
      {ordered_json::array({-3, 4000000000u, ordered_json::array(), ordered_json::object()}), "[-3,4000000000,[],{}]"},
      {ordered_json("quote\" back\\ slash/"), R"("quote\" back\\ slash/")"},
      {ordered_json("line\nbreak\ttab\x7F"), R"("line\u000Abreak\u0009tab\u007F")"},
      {ordered_json("面条 ラーメン é"), R"("\u9762\u6761 \u30E9\u30FC\u30E1\u30F3 \u00E9")"},
      {ordered_json("\xF0\x9F\x8D\x9C"), R"("\uD83C\uDF5C")"},  // beyond the first plane: a surrogate pair
      {ordered_json{{"\xE9\x94\xAE", "v"}}, R"({"\u952E":"v"})"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(JsonText::Write(value), text);
}

TEST(SaveFormat, CollectSaveEscapesTextsAndKeepsFieldOrder) {
  const std::vector<CollectData> endings = {{1, 5, false, "收集_5"}, {2, 10, true, "a\"b"}};
  EXPECT_EQ(JsonText::Write(endings),
            R"([{"Id":1,"Level":5,"IsLock":false,"IconPath":"\u6536\u96C6_5"},)"
            R"({"Id":2,"Level":10,"IsLock":true,"IconPath":"a\"b"}])");
}

TEST(SaveFormat, ReadingAcceptsAnySpacingWithOrWithoutTheMark) {
  const std::string compact = R"([{"id":1,"unLock":true}])";
  // The mark may be followed by white space, and members missing from the text, here hint and
  // answer, come out false.
  for (const std::string& text : {compact, WithBom(compact), std::string(" [\r\n\t{ \"id\" : 1 , \"unLock\" : true } ]\n"),
                                   WithBom("\n[{\"id\":1,\"unLock\":true}]")}) {
    const auto json = JsonText::Parse(text);
    ASSERT_TRUE(json) << text;
    EXPECT_EQ(json->get<std::vector<LevelData>>(), (std::vector<LevelData>{{1, true, false, false}}));
  }
  // An unclosed array and an empty text both give no result instead of throwing, which is how
  // callers detect a damaged file.
  EXPECT_FALSE(JsonText::Parse("[{\"id\":1}"));
  EXPECT_FALSE(JsonText::Parse(""));
}
