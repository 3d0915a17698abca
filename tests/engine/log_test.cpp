/*
 * Checks that log captures nest: a living inner capture takes the messages, and once it is
 * destroyed the outer one records again, without what the inner one took.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.hpp"

TEST(LogTest, CaptureSeesLevelsAndNests) {
  engine::LogCapture outer;
  engine::LogWarning("outer warning");
  {
    engine::LogCapture inner;
    engine::LogError("inner error");
    EXPECT_TRUE(inner.contains(engine::LogLevel::Error, "inner"));
    EXPECT_FALSE(inner.contains("outer"));
  }
  engine::Log("after");
  EXPECT_TRUE(outer.contains(engine::LogLevel::Warning, "outer warning"));
  EXPECT_FALSE(outer.contains("inner error"));
  EXPECT_TRUE(outer.contains(engine::LogLevel::Log, "after"));
}
