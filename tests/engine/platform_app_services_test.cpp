/*
 * Checks the platform services a game asks for: where its data lives, the language, opening links,
 * starting programs, the frame rate and the quit request. Environment variables and the link
 * launcher are passed in through options, so most cases run without touching the real environment
 * or a browser. LogCapture collects the messages that refusals and fallbacks must leave behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/app_services.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/log.hpp"
#include "platform_test_folder.hpp"

using engine::AppServices;
using engine::AppServicesOptions;
using engine::LogCapture;
using engine::LogLevel;

namespace {
using Env = std::map<std::string, std::string>;

// Stands in for getenv, answering null for a variable that is not in the map. The lookup keeps a
// reference to the map and returns pointers into its strings, so the map must outlive it.
engine::EnvLookup LookupIn(const Env& env) {
  return [&env](const char* name) {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

AppServicesOptions Headless() {
  AppServicesOptions options;
  options.headless = true;
  return options;
}
}  // namespace

TEST(PlatformAppServices, ResolvesDataFolder) {
  struct Case {
    std::string overrideDir;
    Env env;
    std::string expected;
  };
  // An explicit folder wins over the environment. After it comes XDG_DATA_HOME, but only as an
  // absolute path: empty or relative values fall through to .local/share under HOME.
  const Case cases[] = {
      {"/saves", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/saves"},
      {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/fifty-kitchens"},
      {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/fifty-kitchens"},
      {"", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}}, "/home/u/.local/share/fifty-kitchens"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::ResolveDataFolder(c.overrideDir, LookupIn(c.env)), c.expected);

  LogCapture log;
  // A named map, because the lookup refers to it and a temporary would be gone before the call.
  // With neither variable set the answer is a relative folder, and the warning has to mention
  // HOME.
  const Env none;
  EXPECT_EQ(engine::ResolveDataFolder("", LookupIn(none)), "fifty-kitchens-data");
  EXPECT_TRUE(log.contains(LogLevel::Warning, "HOME"));
}

TEST(PlatformAppServices, CreatesDataFolderOnFirstUse) {
  PlatformTestFolder folder;
  const Env env = {{"XDG_DATA_HOME", folder / "xdg"}, {"LANG", "ja_JP.UTF-8"}};
  AppServicesOptions options;
  options.getEnv = LookupIn(env);
  AppServices services(options);
  // Constructing the services must leave the disk alone; asking for a path is what creates the
  // folder, together with its missing parent xdg.
  EXPECT_FALSE(engine::fs::Exists(folder / "xdg"));
  EXPECT_EQ(services.DataPath("prefs.json"), folder / "xdg/fifty-kitchens/prefs.json");
  EXPECT_TRUE(engine::fs::IsDirectory(folder / "xdg/fifty-kitchens"));
  EXPECT_EQ(services.Language(), engine::SystemLanguage::Japanese);

  options.language = engine::SystemLanguage::French;
  // The lookup still says ja_JP, so French can only come from the explicit option.
  AppServices overridden(options);
  EXPECT_EQ(overridden.Language(), engine::SystemLanguage::French);
}

TEST(PlatformAppServices, OpensOnlyWebLinks) {
  std::vector<std::string> launched;
  AppServicesOptions options;
  // Records the address instead of starting a browser, so the test can see exactly what would have
  // been opened.
  options.linkLauncher = [&](const std::string& url) {
    launched.push_back(url);
    return true;
  };
  AppServices services(options);
  const std::vector<std::string> accepted = {"https://example.com/a?b=c&d=e", "HTTP://x.org"};
  // Covers other schemes, a missing host, a leading dash, a space, a line break, an empty string
  // and a scheme that merely begins with http. The accepted list shows that the scheme's case does
  // not matter.
  const std::vector<std::string> refused = {
      "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "https://", "-https://x.org",
      "https://x.org/a b", "https://x.org/\n--evil", "ftp://x.org", "", "httpx://x.org"};
  for (const auto& url : accepted) EXPECT_TRUE(services.OpenURL(url)) << url;
  LogCapture log;
  for (const auto& url : refused) EXPECT_FALSE(services.OpenURL(url)) << url;
  // Compared after the refused links were tried too, so it also proves that none of them reached
  // the launcher.
  EXPECT_EQ(launched, accepted);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "file:///etc/passwd"));
}

TEST(PlatformAppServices, HeadlessLogsLinksInsteadOfOpening) {
  AppServices services(Headless());
  LogCapture log;
  EXPECT_TRUE(services.OpenURL("https://example.com/rate"));
  EXPECT_TRUE(log.contains(LogLevel::Log, "open link: https://example.com/rate"));
}

TEST(PlatformAppServices, SpawnsProgramsWithoutShell) {
  // The program "true" exits successfully whatever its arguments. A program that cannot be found
  // must be reported to the caller as false, and an empty argument list is refused as well.
  EXPECT_TRUE(engine::SpawnDetached({"true", "--ignored"}));
  LogCapture log;
  EXPECT_FALSE(engine::SpawnDetached({"fk-no-such-program"}));
  EXPECT_TRUE(log.contains(LogLevel::Error, "fk-no-such-program"));
  EXPECT_FALSE(engine::SpawnDetached({}));
}

TEST(PlatformAppServices, SettingsAndCurrent) {
  {
    // The inner block ends this object's life while it is still the current one, so the check
    // after the block sees what destruction does to Current().
    AppServices services(Headless());
    EXPECT_EQ(AppServices::Current(), nullptr);
    AppServices::SetCurrent(&services);
    EXPECT_EQ(AppServices::Current(), &services);

    EXPECT_EQ(services.TargetFrameRate(), 60);
    services.SetTargetFrameRate(30);
    EXPECT_EQ(services.TargetFrameRate(), 30);
    // A rate of -1 goes back to the default 60 rather than keeping the 30 set before.
    services.SetTargetFrameRate(-1);
    EXPECT_EQ(services.TargetFrameRate(), 60);

    EXPECT_FALSE(services.QuitRequested());
    services.RequestQuit();
    EXPECT_TRUE(services.QuitRequested());
    EXPECT_EQ(services.Platform(), "Desktop");
  }
  EXPECT_EQ(AppServices::Current(), nullptr);  // never left dangling
}
