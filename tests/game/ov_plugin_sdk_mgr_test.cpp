/*
 * Checks the static SDK layer call by call through the fake bridge: what ad units answer with no
 * ads object behind them, how analytics parameters are converted, and how Java's ad callbacks
 * reach the listener. The layer keeps its state in statics, so each fixture starts with Init and
 * ends with Reset. The last test needs neither, as it only works out a banner position.
 */
#include "sdk/ov_plugin_sdk_mgr.hpp"

#include <gtest/gtest.h>

#include "fake_java_bridge.hpp"
#include "sdk/ov_ads_unit_types.hpp"
#include "sdk/ov_plugin_sdk_utils.hpp"

namespace {

using OVPluginSDK::OVPluginSDKMgr;
namespace java = engine::java;

class OVPluginSDKMgrTest : public ::testing::Test {
 protected:
  // The bridge member already exists when this body runs, and the Reset below comes before it is
  // destroyed.
  OVPluginSDKMgrTest() { OVPluginSDKMgr::Init(); }
  ~OVPluginSDKMgrTest() override { OVPluginSDKMgr::Reset(); }
  fakejava::Bridge bridge;
};

TEST_F(OVPluginSDKMgrTest, AdQuestionsAnswerFalseUntilJavaHandsOutTheAdsObject) {
  Orvek::OVRewardedvideoUnit early("rewardedvideo");
  early.Create();  // before InitAds: no plugin yet
  early.Load();
  EXPECT_FALSE(early.AdsIsReady());
  // Permission is asked first, and without a plugin that answer is false, so the show ends there.
  EXPECT_EQ(early.ShowAds(), Orvek::OVAdsCode::NoPermission);

  bridge.adsOff = true;  // InitAds answered null
  OVPluginSDKMgr::InitADS("{}", 1);
  // The plugin object exists even when Java gave no ads object. It then answers false by itself
  // and sends nothing on.
  ASSERT_NE(OVPluginSDKMgr::OVADSPlugin(), nullptr);
  EXPECT_FALSE(OVPluginSDKMgr::OVADSPlugin()->AdsIsReady("rewardedvideo"));
  EXPECT_FALSE(OVPluginSDKMgr::OVADSPlugin()->IsPermission("rewardedvideo"));
  OVPluginSDKMgr::OVADSPlugin()->ShowAds("rewardedvideo");
  EXPECT_TRUE(bridge.adsCalls.All().empty());
}

TEST_F(OVPluginSDKMgrTest, AnalyticsParametersReachJavaAsStringsAndDoubles) {
  OVPluginSDKMgr::InitAnalysis("{}");
  ASSERT_NE(OVPluginSDKMgr::OVAnalysisPlugin(), nullptr);
  OVPluginSDKMgr::OVAnalysisPlugin()->CustomEvent("level_start", {});
  OVPluginSDKMgr::OVAnalysisPlugin()->CustomEvent("level_pass", {{"level", 3.0}, {"name", std::string("3")}});

  const auto calls = bridge.analyticsCalls.Named("CustomEvent");
  ASSERT_EQ(calls.size(), 2u);
  // No parameters: null, not an empty map.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(calls[0].args.at(1)));
  // Checks both that the argument is a map and that its pointer is set, as either could be wrong
  // without the other.
  const auto* map = std::get_if<std::shared_ptr<java::HashMap>>(&calls[1].args.at(1));
  ASSERT_TRUE(map && *map);
  // The stored type is compared along with the value, so a 3.0 sent as text would fail.
  EXPECT_EQ((*map)->at("level"), java::StringOrDouble(3.0));
  EXPECT_EQ((*map)->at("name"), java::StringOrDouble(std::string("3")));
}

TEST_F(OVPluginSDKMgrTest, ListenerForwardsJavaCallsAndDropsThemWithoutAReceiver) {
  // Writes each callback as one line of text, so order and arguments are checked in a single
  // comparison.
  struct Recorder : Orvek::IOVADSListener {
    std::vector<std::string> got;
    void onAdLoaded(const std::string& id) override { got.push_back("loaded " + id); }
    void onAdFailedToLoad(const std::string& id, const std::string& why) override { got.push_back("failed " + id + " " + why); }
    void onAdStarted(const std::string& id) override { got.push_back("started " + id); }
    void onAdOpened(const std::string& id) override { got.push_back("opened " + id); }
    void onAdClosed(const std::string& id) override { got.push_back("closed " + id); }
    void onAdLeftApplication(const std::string& id) override { got.push_back("left " + id); }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
      got.push_back("rewarded " + id + " " + type + " " + std::to_string(static_cast<int>(amount)));
    }
    void onAdCompleted(const std::string& id) override { got.push_back("completed " + id); }
  } recorder;
  OVPluginSDKMgr::InitADS("{}", 1);
  bridge.Report("onAdLoaded", {std::string("banner")});  // nobody listens yet: dropped
  OVPluginSDKMgr::ADSListener(&recorder);
  // The reason comes as an integer here and must reach the listener as the text "3".
  bridge.Report("onAdFailedToLoad", {std::string("banner"), std::int32_t{3}});
  bridge.Report("onAdRewarded", {std::string("rewardedvideo"), std::string("complete"), 2.0f});
  bridge.Report("onAdCompleted", {std::string("rewardedvideo")});
  EXPECT_EQ(recorder.got,
            (std::vector<std::string>{"failed banner 3", "rewarded rewardedvideo complete 2", "completed rewardedvideo"}));
  // The recorder is a local object, and the layer holds a plain pointer to it, so the pointer is
  // cleared before the recorder goes.
  OVPluginSDKMgr::ADSListener(nullptr);
}

TEST(OVPluginSDKUtilsTest, CustomBannerPositionWithoutACameraCountsFromTheTop) {
  const auto [x, y] = OVPluginSDK::OVPluginSDKUtils::GetCustomBannerPosition({100.7f, 300.2f}, nullptr, 1920);
  EXPECT_EQ(x, 100);
  // 1920 - 300.2 is 1619.8, and the fraction is dropped after the subtraction. Dropping it from
  // 300.2 first would give 1620.
  EXPECT_EQ(y, 1619);
}

}  // namespace
