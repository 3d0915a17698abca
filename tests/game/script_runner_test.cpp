// The level-ending expectations of scripted play, on a bare fixture level
// (tests/fixtures/Prefabs/Frames/Levels/Level_95) that the test ends as a level script would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "data/data_manage.hpp"
#include "engine/core/object_template.hpp"
#include "headless_game.hpp"
#include "levelplay/level_frame.hpp"
#include "screens/frame_manager.hpp"

namespace {

// Has no behaviour beyond LevelFrame, so the ending a case gets comes from the OverFrame call in
// the test body.
class ScriptEndTestLevel : public LevelFrame {};
ENGINE_REGISTER_COMPONENT(ScriptEndTestLevel);

// Goes into the open command, the levelList row and the collectible's Level, which must all name
// the same level.
constexpr int kLevel = 95;

enum class Ending { None, Pass, Fail };

struct Case {
  const char* name;
  Ending ending;
  bool isCollect;
  const char* script;
  // What Run must return for the script: 0 when its lines all hold, 1 when one fails or is not a
  // command.
  int rc;
  const char* output;  // expected in what the runner printed
};

// GoogleTest finds this by argument lookup and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScriptRunnerTest, ExpectsTheLevelEnding) {
  const Case& c = GetParam();
  const auto data = std::filesystem::temp_directory_path() / ("fk-script-" + std::to_string(::getpid()));
  std::string error;
  std::unique_ptr<engine::Engine> eng = BootHeadlessGame(data, error);
  ASSERT_TRUE(eng) << error;
  // The level and its collectible are added in memory after the boot and before the open command,
  // so both rows exist when the level opens.
  DataManage::Instance().levelList.push_back({kLevel, false, false, false});
  CollectData entry;
  entry.Id = 950;
  entry.Level = kLevel;
  entry.IconPath = "collect_5";
  DataManage::Instance().collectList.push_back(entry);

  ScriptRunner runner(*eng);
  std::ostringstream out;
  std::istringstream open("open Level_" + std::to_string(kLevel) + "\n");
  ASSERT_EQ(runner.Run(open, out), 0) << out.str();
  auto* level = dynamic_cast<LevelFrame*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(level, nullptr);
  // A pass waits a second longer than its delay; both stay well inside the 15 s allowed.
  if (c.ending != Ending::None) level->OverFrame(c.ending == Ending::Pass, 2, c.isCollect);

  std::istringstream script(c.script);
  EXPECT_EQ(runner.Run(script, out), c.rc) << out.str();
  EXPECT_NE(out.str().find(c.output), std::string::npos) << out.str();

  // The engine goes before the template cache and the data folder it was booted with. The folder
  // is named by process id alone, so cases run in one process share the name and each must leave
  // it removed.
  eng.reset();
  engine::Templates::ClearCache();
  std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ScriptRunnerTest,
    ::testing::Values(
        Case{"PassNotCollected", Ending::Pass, false, "expect over pass\nexpect notcollected\n", 0,
             "ok 2 expect notcollected"},
        Case{"FailCollected", Ending::Fail, true, "expect over fail\nexpect collected\n", 0, "ok 2 expect collected"},
        Case{"WrongResult", Ending::Pass, false, "expect over fail\n", 1,
             "FAIL line 1: expect over fail: expected the level to end in a fail, found a pass"},
        Case{"NotCollected", Ending::Fail, false, "expect over fail\nexpect collected\n", 1,
             "FAIL line 2: expect collected: expected the ending to be collected, found the collection badge hidden"},
        Case{"UnexpectedCollection", Ending::Pass, true, "expect over pass\nexpect notcollected\n", 1,
             "FAIL line 2: expect notcollected: expected the ending not to be collected, found the collection badge shown"},
        Case{"NoEnding", Ending::None, false, "expect over pass\n", 1,
             "FAIL line 1: expect over pass: expected the level-over pop-up with its buttons within 15 s, found no "
             "level-over pop-up"},
        Case{"CollectedBeforeAnyEnding", Ending::None, false, "expect collected\n", 1,
             "expected the level-over pop-up to tell, found no level-over pop-up"},
        Case{"Malformed", Ending::Pass, false, "expect over maybe\n", 1, "FAIL line 1: expect over maybe: not a command"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
