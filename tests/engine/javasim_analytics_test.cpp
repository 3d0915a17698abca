/*
 * Checks that analytics events end up as one JSON object per line in the app's data folder, intact
 * even when several threads send at once. AppServices is made current with a temporary folder
 * before the analytics object is created, then events go through the bridge and the file is parsed
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/app_services.hpp"
#include "javasim_test_support.hpp"
#include "platform_test_folder.hpp"

namespace {
namespace java = engine::java;

// Parses without exceptions: a broken line becomes a discarded value, which fails the is_object
// check in the test. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

TEST(JavaSimAnalyticsTest, EventsFromManyThreadsAreWholeLinesInTheDataFolder) {
  PlatformTestFolder folder;
  engine::AppServicesOptions options;
  options.dataDir = folder.path();
  engine::AppServices app(options);
  engine::AppServices::SetCurrent(&app);
  javasimtest::JavaSimFixture f;
  auto analytics = java::AsObject(f.sdk->CallStatic("InitAnalysis", "", {std::string("{}")}));
  ASSERT_NE(analytics, nullptr);

  auto params = std::make_shared<java::HashMap>();
  (*params)["level"] = 3.0;
  (*params)["name"] = std::string("3");
  analytics->Call("CustomEvent", "", {std::string("with_params"), params});
  analytics->Call("CustomEvent", "", {std::string("no_params"), java::Value{}});
  std::vector<std::thread> senders;
  for (int t = 0; t < 4; ++t)
    senders.emplace_back([&analytics] {
      for (int i = 0; i < 50; ++i) analytics->Call("CustomEvent", "", {std::string("burst"), java::Value{}});
    });
  for (auto& s : senders) s.join();

  const auto lines = ReadLines(folder / "analytics.jsonl");
  // Two single events and 4 * 50 from the threads make 202. Lines run together would lower the
  // count or fail to parse.
  ASSERT_EQ(lines.size(), 202u);
  for (const auto& line : lines) ASSERT_TRUE(line.is_object() && line.contains("time") && line.contains("event"));
  // The first two lines are known by position, because those events were sent before any thread
  // started.
  EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"({"level": 3.0, "name": "3"})"));
  EXPECT_TRUE(lines[0]["params"]["level"].is_number() && lines[0]["params"]["name"].is_string());
  EXPECT_TRUE(lines[1]["params"].is_null());
  engine::AppServices::SetCurrent(nullptr);
}
}  // namespace
