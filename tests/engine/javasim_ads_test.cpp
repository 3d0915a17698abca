#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "javasim_test_support.hpp"

namespace {
using engine::javasim::AdsMode;
using javasimtest::JavaSimFixture;
namespace java = engine::java;

TEST(JavaSimAdsTest, LoadsReportFromTheWorkerThreadOnceTheEngineClockHasRun) {
  JavaSimFixture f;
  ASSERT_NE(f.InitAds(), nullptr);
  // At 60 Hz this is 54 frames, short of the 60 a load takes; the 0.2 seconds below add 12 and
  // bring the total to 66, just past it.
  f.RunSeconds(0.9);
  EXPECT_TRUE(f.Reports().empty()) << "the load takes a second of engine time";
  EXPECT_FALSE(java::AsBool(f.Ads("AdsIsReady", "rewardedvideo")));
  f.RunSeconds(0.2);
  const auto reports = f.Reports();
  // One report for each of the four units that InitAds creates and loads.
  ASSERT_EQ(reports.size(), 4u);
  for (const auto& r : reports) {
    EXPECT_EQ(r.method, "onAdLoaded");
    EXPECT_NE(r.thread, std::this_thread::get_id()) << "reports come from the SDK's own thread";
  }
  EXPECT_TRUE(java::AsBool(f.Ads("AdsIsReady", "rewardedvideo")));
}

// What one ads mode should lead to: the single report of a load, then the answers of AdsIsReady
// and IsPermission. The last two are independent: without permission an ad still loads and counts
// as ready.
struct ModeCase {
  const char* name;
  AdsMode mode;
  const char* loadReport;
  bool ready, permission;
};

class JavaSimAdsModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(JavaSimAdsModeTest, ModeDecidesLoadAndPermission) {
  const ModeCase& c = GetParam();
  JavaSimFixture f(c.mode);
  ASSERT_NE(f.InitAds(), nullptr);
  f.RunSeconds(1.1);
  EXPECT_EQ(f.MethodsFor("rewardedvideo"), std::vector<std::string>{c.loadReport});
  EXPECT_EQ(java::AsBool(f.Ads("AdsIsReady", "rewardedvideo")), c.ready);
  // The fallback is the opposite of the expected answer, so a result that is missing or not a bool
  // fails the check.
  EXPECT_EQ(java::AsBool(f.Ads("IsPermission", "rewardedvideo"), !c.permission), c.permission);
  if (c.mode == AdsMode::NoFill) {
    // Argument 0 is the unit id and argument 1 the reason. The first report is taken whichever
    // unit it is for.
    EXPECT_EQ(java::AsString(f.Reports().at(0).args.at(1)), "no fill");
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, JavaSimAdsModeTest,
                         ::testing::Values(ModeCase{"ok", AdsMode::Ok, "onAdLoaded", true, true},
                                           ModeCase{"nofill", AdsMode::NoFill, "onAdFailedToLoad", false, true},
                                           ModeCase{"noperm", AdsMode::NoPermission, "onAdLoaded", true, false}),
                         javasimtest::CaseName());

TEST(JavaSimAdsTest, OffModeHasNoAdsObjectAndUnknownIdsFailToLoad) {
  // The temporary fixture is destroyed at the end of this statement, so its destructor clears the
  // current bridge before f installs its own. With f declared first, f would be left without a
  // current bridge.
  EXPECT_EQ(JavaSimFixture(AdsMode::Off).InitAds(), nullptr);
  JavaSimFixture f;
  f.InitAds();
  f.Ads("Create", "mystery");
  f.Ads("LoadAds", "mystery");
  // This id skips Create on purpose: loading it must still end in a failure report rather than in
  // silence.
  f.Ads("LoadAds", "never-created");
  f.RunSeconds(1.1);
  EXPECT_EQ(f.MethodsFor("mystery"), std::vector<std::string>{"onAdFailedToLoad"});
  EXPECT_EQ(f.MethodsFor("never-created"), std::vector<std::string>{"onAdFailedToLoad"});
}

struct VideoCase {
  const char* name;
  bool skip;
  std::vector<std::string> reports;
  const char* rewardType;
  float amount;
};

class JavaSimVideoTest : public ::testing::TestWithParam<VideoCase> {};

TEST_P(JavaSimVideoTest, VideoEndsWithItsRewardReportThenClosed) {
  const VideoCase& c = GetParam();
  JavaSimFixture f;
  // The configured reward of 2 is what the watched case expects back as its amount; the skipped
  // case expects 0 despite it.
  f.InitAds(R"({"units": [{"id": "rewardedvideo", "kind": "rewardedvideo", "reward": 2}]})");
  f.RunSeconds(1.1);
  // Drops the load report, so the lists compared below begin with the showing.
  f.ClearReports();
  f.Ads("ShowAds", "rewardedvideo");
  ASSERT_NE(f.world.Find("DesktopSDKCanvas/rewardedVideoAd"), nullptr);
  EXPECT_FALSE(java::AsBool(f.Ads("AdsIsReady", "rewardedvideo"))) << "a shown video is used up";
  // 294 frames, after which the video is still running. In the watched case it ends by itself
  // within the 12 frames stepped further down; in the skipped case the tap ends it.
  f.RunSeconds(4.9);
  EXPECT_EQ(f.MethodsFor("rewardedvideo"), (std::vector<std::string>{"onAdOpened", "onAdStarted"}));
  if (c.skip) f.Click("adSkip");
  f.RunSeconds(0.2);
  EXPECT_EQ(f.MethodsFor("rewardedvideo"), c.reports);
  for (const auto& r : f.Reports()) {
    EXPECT_NE(r.thread, std::this_thread::get_id());
    // Only the reward report is asked for arguments 1 and 2, since at() throws when an argument is
    // not there.
    if (r.method != "onAdRewarded") continue;
    EXPECT_EQ(java::AsString(r.args.at(1)), c.rewardType);
    EXPECT_FLOAT_EQ(java::AsFloat(r.args.at(2)), c.amount);
  }
  EXPECT_EQ(f.Find("rewardedVideoAd"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, JavaSimVideoTest,
    ::testing::Values(VideoCase{"watched",
                                false,
                                {"onAdOpened", "onAdStarted", "onAdCompleted", "onAdRewarded", "onAdClosed"},
                                "complete",
                                2},
                      VideoCase{"skipped", true, {"onAdOpened", "onAdStarted", "onAdRewarded", "onAdClosed"}, "skipped", 0}),
    javasimtest::CaseName());

TEST(JavaSimAdsTest, InterstitialTakesEveryTapAndOffersCloseAfterItsWait) {
  JavaSimFixture f;
  engine::EventSystem events(f.world);
  f.InitAds();
  f.RunSeconds(1.1);
  // A game pop-up made after the overlay canvas still lies below it.
  f.Ads("ShowAds", "interstitial");
  auto* popup = f.world.CreateObject("Popups");
  popup->AddComponent<engine::Canvas>();
  f.RunSeconds(2.9);
  // The close button exists from the start but is inactive, so it is the active flag that is
  // checked and not its presence. After 174 frames it is still off; 12 more take it past the wait.
  EXPECT_FALSE(f.Find("adClose")->activeSelf());
  const auto hits = events.RaycastAll({320, 568});
  ASSERT_FALSE(hits.empty());
  // The tap may land on the ad's root or on something below it; both mean that the ad took it.
  EXPECT_TRUE(hits.front().gameObject->IsDescendantOf(f.Find("interstitialAd")) ||
              hits.front().gameObject.get() == f.Find("interstitialAd"));
  f.RunSeconds(0.2);
  EXPECT_TRUE(f.Find("adClose")->activeSelf());
  f.Click("adClose");
  f.RunSeconds(0.1);
  EXPECT_EQ(f.MethodsFor("interstitial").back(), "onAdClosed");
  EXPECT_EQ(f.Find("interstitialAd"), nullptr);
}

TEST(JavaSimAdsTest, StripsShowOnceLoadedAtTheirScreenPositionAndHide) {
  JavaSimFixture f;
  f.InitAds();
  // Showing before the load has finished is allowed: the request is kept, and the strip appears
  // once the load is done, here between 30 and 66 frames.
  f.Ads("ShowAds", "rect");
  f.ads->Call("ForceUpdatePosition", "", {std::string("rect"), std::int32_t{320}, std::int32_t{300}});
  f.RunSeconds(0.5);
  EXPECT_EQ(f.Find("adStrip_rect"), nullptr) << "nothing to show before the load";
  f.RunSeconds(0.6);
  engine::GameObject* strip = f.Find("adStrip_rect");
  ASSERT_NE(strip, nullptr);
  const engine::Canvas* canvas = f.Find("DesktopSDKCanvas")->GetComponent<engine::Canvas>();
  // The strip's rectangle is in canvas space, so its centre is converted to screen coordinates
  // before it is compared with the position asked for.
  const engine::Vec2 centre = canvas->LocalToScreen(strip->rect(), strip->rect().rect().center());
  EXPECT_NEAR(centre.x, 320, 0.5);
  EXPECT_NEAR(centre.y, 300, 0.5);
  f.Ads("HideAds", "rect");
  f.RunSeconds(0.1);
  EXPECT_EQ(f.Find("adStrip_rect"), nullptr);
}
}  // namespace
