#pragma once
// A test fixture on the shipped game booted headless (see headless_game.hpp) in a data folder of
// its own, which goes again with the templates it cached.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "automation/script_runner.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"

struct HeadlessGameTest : ::testing::Test {
  std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("fk-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
       std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> eng;

  void SetUp() override {
    std::string error;
    eng = BootHeadlessGame(data, error);
    ASSERT_TRUE(eng) << error;
  }
  // Runs the frames of s seconds of game time.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) eng->Frame();
  }
  // Plays script lines through the real input path (docs/scripting.md); answers whether every one
  // held, with what the runner printed.
  bool PlayLines(const std::string& lines, std::string* printed = nullptr) {
    ScriptRunner runner(*eng);
    std::istringstream script(lines);
    std::ostringstream out;
    const bool held = runner.Run(script, out) == 0;
    if (printed) *printed = out.str();
    return held;
  }
  // A tap on the object's listener, as the event system delivers it (past the input gate).
  static void Click(engine::GameObject* go) {
    engine::PointerEventData event;
    UGUIEventListener::Get(go)->OnPointerClick(event);
  }
  void TearDown() override {
    eng.reset();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(data);
  }
};

// Level L opened as the level select opens it, before each test; Open() opens it afresh.
template <class L>
struct OpenLevelTest : HeadlessGameTest {
  L* level = nullptr;

  void SetUp() override {
    HeadlessGameTest::SetUp();
    if (HasFatalFailure()) return;
    Open();
  }
  void Open() {
    level = FrameManager::Instance()->OpenFrame<L>(true);
    ASSERT_NE(level, nullptr);
    eng->Frame();
  }
};
