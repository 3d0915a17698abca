/*
 * Checks that one holder at a time can lock a data folder, first within one process and then
 * between a parent and a forked child. The lock lives as long as the object Acquire returns, and a
 * refusal explains itself through the error string.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "engine/platform/data_folder_lock.hpp"
#include "platform_test_folder.hpp"

using engine::DataFolderLock;

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  PlatformTestFolder folder;
  std::string error;
  {
    auto first = DataFolderLock::Acquire((folder / "data"), error);
    ASSERT_TRUE(first) << error;
    // The same process asks again, so the lock must conflict even with its own holder. The process
    // named in the error is therefore this one.
    EXPECT_FALSE(DataFolderLock::Acquire((folder / "data"), error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;
  }
  EXPECT_TRUE(DataFolderLock::Acquire((folder / "data"), error)) << error;
}

// A copy killed while holding the lock leaves the file behind, but never the lock.
TEST(DataFolderLock, ALockLeftByAKilledProcessNeverBlocks) {
  PlatformTestFolder folder;
  int ready[2];
  // The child reports through this pipe once it has tried the lock; without that signal the parent
  // could get there first.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves only through _exit or the kill, so it never runs the folder's destructor and
  // cannot delete the folder under the parent.
  if (child == 0) {
    std::string childError;
    auto held = DataFolderLock::Acquire((folder / "data"), childError);
    const char c = held ? '1' : '0';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, '1');
  std::string error;
  EXPECT_FALSE(DataFolderLock::Acquire((folder / "data"), error));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // waitpid has already reaped the child, so nothing it had open remains. Trying right after the
  // kill could still find the lock held.
  EXPECT_TRUE(DataFolderLock::Acquire((folder / "data"), error)) << error;
  ::close(ready[0]);
  ::close(ready[1]);
}
