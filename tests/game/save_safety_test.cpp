// No save is lost without a crash either: an unreadable save is never written over, corrupt copies
// are all kept (up to five), a failed save is told once and retried, a write past the file size
// limit fails instead of killing the game, and leftovers of interrupted saves are removed.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_manage.hpp"
#include "data/save_file.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/ui/text.hpp"
#include "game_data_test_support.hpp"
#include "headless_game.hpp"
#include "screens/tip_manager.hpp"

namespace {

constexpr std::string_view kLevels = R"([{"id":1,"unLock":true},{"id":2,"unLock":false}])";

class SaveSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Ship("Level.json", kLevels);
    env.Ship("Collect.json", R"([{"Id":1,"Level":1,"IsLock":true,"IconPath":"c"}])");
    std::filesystem::create_directories(env.SavePath(""));
  }
  std::string Save(const std::string& name) { return env.SavePath(name); }

  GameDataTestEnv env;
};

}  // namespace

// Each a save that exists but cannot be read: the game must not replace it with a fresh copy.
TEST_F(SaveSafetyTest, ASaveThatCannotBeReadIsMovedAsideWholeAndNeverOverwritten) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"a folder in its place", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"a FIFO in its place (must not block start-up)", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Save("Level.json"));
    std::filesystem::remove_all(Save("Level.json.corrupt"));
    c.make(Save("Level.json"));
    DataManage data;
    data.Init();
    EXPECT_EQ(data.levelList.size(), 2u) << "plays from the shipped table";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Save("Level.json.corrupt"))));
    EXPECT_TRUE(std::filesystem::is_regular_file(Save("Level.json"))) << "a fresh save beside the kept one";
  }
}

TEST_F(SaveSafetyTest, AnUnreadableSaveThatCannotBeMovedIsLeftAsItIsAndNotSaved) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads and renames whatever the permissions say";
  const std::string saved = std::string(GameDataTestEnv::kBom) + R"([{"id":1,"unLock":true},{"id":2,"unLock":true}])";
  env.WriteSave("Level.json", saved);
  ::chmod(Save("Level.json").c_str(), 0);
  ::chmod(env.SavePath("").c_str(), 0500);  // no renames in the folder
  DataManage data;
  data.Init();
  data.levelList[1].unLock = true;
  data.SetLevelData(data.levelList[1]);
  ::chmod(env.SavePath("").c_str(), 0700);
  ::chmod(Save("Level.json").c_str(), 0600);
  EXPECT_EQ(env.ReadSave("Level.json"), saved);
}

TEST_F(SaveSafetyTest, EveryCorruptSaveIsKeptUpToFiveAndTheOldestSurvive) {
  const std::vector<std::string> bad = {"one{", "two{", "three{", "four{", "five{", "six{", "seven{"};
  for (const std::string& text : bad) {
    env.WriteSave("Level.json", text);
    DataManage data;
    data.Init();
  }
  EXPECT_EQ(env.ReadSave("Level.json.corrupt"), "one{");
  for (int copy = 1; copy < 4; ++copy) EXPECT_EQ(env.ReadSave("Level.json.corrupt." + std::to_string(copy)), bad[copy]);
  EXPECT_EQ(env.ReadSave("Level.json.corrupt.4"), "seven{") << "the newest takes the last place";
  EXPECT_FALSE(engine::fs::Exists(Save("Level.json.corrupt.5")));
}

TEST(FileSystemLeftovers, InterruptedSaveTempFilesAreRemovedAndNothingElse) {
  GameDataTestEnv env;
  std::filesystem::create_directories(env.SavePath(""));
  const std::vector<std::string> leftovers = {"Level.json.tmp.123.0", "Set.json.tmp.99.17"};
  const std::vector<std::string> kept = {"Level.json", "notes.tmp.txt", "Level.json.tmp.1", "a.tmp.x.1", "Level.json.corrupt"};
  for (const auto& name : leftovers) env.WriteSave(name, "half");
  for (const auto& name : kept) env.WriteSave(name, "keep");
  EXPECT_EQ(engine::fs::RemoveLeftoverTempFiles(env.root() + "/data"), 2);
  for (const auto& name : leftovers) EXPECT_FALSE(engine::fs::Exists(env.SavePath(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(engine::fs::Exists(env.SavePath(name))) << name;
}

// Under `ulimit -f` a write past the limit raises SIGXFSZ, which kills by default. In a child, so
// the limit and the signal stay there.
TEST(FileSystemLimits, AWritePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  GameDataTestEnv env;
  std::filesystem::create_directories(env.SavePath(""));
  const std::string path = env.SavePath("Level.json");
  engine::fs::WriteAllText(path, "old progress");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::fs::IgnoreFileSizeSignal();
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = engine::fs::WriteAllText(path, std::string(64 * 1024, 'x'));
    ::_exit(written ? 3 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must report its failure";
  EXPECT_EQ(engine::fs::ReadAllText(path), "old progress");
}

// A full disk: the player sees one notice per run of failures, keeps playing, and the old save
// stays byte for byte; the next save that works re-arms the notice.
TEST(SaveFailureNotice, AFullDiskShowsOneNoticeKeepsTheOldFileAndRetriesAtTheNextSave) {
  const auto data = std::filesystem::temp_directory_path() / ("fk-savefail-" + std::to_string(::getpid()));
  std::string error;
  auto eng = BootHeadlessGame(data, error);
  ASSERT_TRUE(eng) << error;
  DataManage& manage = DataManage::Instance();
  ASSERT_FALSE(manage.levelList.empty());
  const auto before = engine::fs::ReadAllText((data / "config/Level.json").string());
  ASSERT_TRUE(before);
  auto notices = [] {
    int count = 0;
    if (TipManager* tips = TipManager::Instance())
      for (std::size_t i = 0; i < tips->gameObject().childCount(); ++i)
        if (tips->gameObject().child(i)->name() == "SimpleTip") ++count;
    return count;
  };

  engine::fs::testing::SetWriteFault([](std::size_t) { return true; });
  manage.levelList[0].hint = true;
  manage.SetLevelData(manage.levelList[0]);
  manage.SetLevelData(manage.levelList[0]);
  eng->Frame();
  EXPECT_EQ(notices(), 1);
  EXPECT_EQ(engine::fs::ReadAllText((data / "config/Level.json").string()), before);

  engine::fs::testing::SetWriteFault({});
  manage.SetLevelData(manage.levelList[0]);  // the retry saves what the failed ones could not
  EXPECT_NE(engine::fs::ReadAllText((data / "config/Level.json").string()), before);
  engine::fs::testing::SetWriteFault([](std::size_t) { return true; });
  manage.SetLevelData(manage.levelList[0]);
  eng->Frame();
  engine::fs::testing::SetWriteFault({});
  EXPECT_EQ(notices(), 2);
  const auto texts = TipManager::Instance()->gameObject().GetComponentsInChildren<engine::Text>(true);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const engine::Text* t) { return t->text == SaveFile::NoticeText(); }));
  EXPECT_EQ(SaveFile::NoticeText(), "Your progress could not be saved. Play on; the game tries again next time.");
  eng.reset();
  std::filesystem::remove_all(data);
}
