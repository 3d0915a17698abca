#pragma once
// A test fixture on the shipped game booted headless (see headless_game.hpp) in a data folder of
// its own, which goes again with the templates it cached.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "headless_game.hpp"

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
  void TearDown() override {
    eng.reset();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(data);
  }
};
