// The game's SDK layer over the real JNI bridge and the plugin SDK's Java double: ads reports
// made on the Java worker thread reach the game's main thread, and analytics parameters reach
// Java as a HashMap of String and Double values.

#ifdef FK_JNI

#include <gtest/gtest.h>

#include <any>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/jni/desktop_jni.hpp"
#include "sdk/loom.hpp"
#include "sdk/ov_ads_manager.hpp"
#include "sdk/ov_ads_to_ex_ads_adpater.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace {

using Orvek::OVAdsCode;
using Orvek::OVAdsManager;
using OVPluginSDK::OVPluginSDKMgr;
namespace java = engine::java;

// Sets up the same singletons as the game, but with a real Java VM behind the bridge. Tests drive
// time through RunSeconds.
class OVPluginSDKMgrJniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    bridge = engine::DesktopJni::Start({"ok", "complete", "desktop"}, error);
    // A failed start ends SetUp here, and gtest then skips the test body, so no test runs on a
    // null bridge.
    ASSERT_NE(bridge, nullptr) << error;
    java::JavaBridge::SetCurrent(bridge.get());
    // Messages from Java are handed over at the input phase of each frame.
    world.AddSystem(engine::FramePhase::Input, [this] { bridge->DeliverMessages(); });
    Orvek::OVSchedule::SP = std::make_unique<Orvek::OVSchedule>();
    Orvek::OVEventManager::SP = std::make_unique<Orvek::OVEventManager>();
    OVPluginSDKMgr::Init();
  }
  void TearDown() override {
    manager.reset();
    OVPluginSDKMgr::Reset();
    Orvek::Loom::ClearQueues();
    Orvek::OVEventManager::SP.reset();
    Orvek::OVSchedule::SP.reset();
    // SetCurrent was given a raw pointer, so it is cleared before the bridge is destroyed.
    java::JavaBridge::SetCurrent(nullptr);
    bridge.reset();
  }
  // Turns seconds into whole frames, with 0.5 added to round to the nearest: 1 s is 60 frames. The
  // schedule is updated next to the world so that both see the same time.
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      world.RunFrame(1.0 / 60);
      Orvek::OVSchedule::SP->Update(1.0f / 60);
    }
  }

  engine::World world;
  std::unique_ptr<engine::DesktopJni> bridge;
  std::unique_ptr<OVAdsManager> manager;
};

TEST_F(OVPluginSDKMgrJniTest, RewardedVideoFromTheJavaWorkerReachesTheMainThread) {
  manager = std::make_unique<OVAdsManager>();
  // The double needs half a second to load an ad. The request straight after Init therefore gets
  // NoReady, and one second later all four units are ready.
  manager->Init(OVAdsToEXAdsAdpater::createOVAdsUnit(false), "{\"loadSeconds\": 0.5}", 1);
  std::vector<bool> results;
  std::vector<std::thread::id> threads;
  Orvek::OVEventManager::SP->AddEvent(
      OVAdsManager::RewardedVideoOver_ADS,
      Orvek::OVEventHandler::Function([&](const std::string&, const Orvek::OVEventArgs& args) {
        results.push_back(std::any_cast<bool>(args.at(0)));
        threads.push_back(std::this_thread::get_id());
      }),
      this);
  EXPECT_EQ(manager->ShowAds("rewardedvideo"), OVAdsCode::NoReady);
  RunSeconds(1);
  for (const char* id : {"banner", "rect", "interstitial", "rewardedvideo"}) EXPECT_TRUE(manager->AdsIsReady(id)) << id;
  EXPECT_EQ(manager->ShowAds("rewardedvideo"), OVAdsCode::OK);
  RunSeconds(6);
  // One showing gives exactly one reward event, with true for a video watched to its end.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_TRUE(manager->AdsIsReady("rewardedvideo")) << "reloaded once closed";
}

TEST_F(OVPluginSDKMgrJniTest, AnalyticsParametersReachJavaAsStringsAndDoublesOrNull) {
  OVPluginSDKMgr::InitAnalysis("{}");
  ASSERT_NE(OVPluginSDKMgr::OVAnalysisPlugin(), nullptr);
  auto analysis = bridge->FindClass("com.orvek.ovpluginsdk.OVAnalysis");
  ASSERT_NE(analysis, nullptr);
  // Reads back the text that the Java class keeps of the last event it received.
  auto last = [&] { return java::AsString(analysis->GetStatic("lastEvent", "Ljava/lang/String;")); };
  OVPluginSDKMgr::OVAnalysisPlugin()->CustomEvent("level_start", {});
  EXPECT_EQ(last(), "level_start");
  OVPluginSDKMgr::OVAnalysisPlugin()->CustomEvent("level_pass", {{"level", 3.0}, {"name", std::string("3")}});
  // The text names the Java class of each value, so the number 3.0 and the string "3" can be told
  // apart.
  EXPECT_EQ(last(), "level_pass {level=3.0:Double, name=3:String}");
}

}  // namespace

#endif
