/*
 * Drives the ads manager against a fake Java side and checks which Java calls it makes and which
 * answers and events the game gets. Two clocks matter: callbacks from Java take effect when
 * Frame() runs the world, while reload and interval timers move with Advance(). A test therefore
 * reports something, releases it with one of the two, then compares the recorded call names in
 * adsCalls. The schedule and the event manager are global singletons that must exist before the
 * manager is set up.
 */
#include "sdk/ov_ads_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/world.hpp"
#include "fake_java_bridge.hpp"
#include "sdk/loom.hpp"
#include "sdk/ov_ads_to_ex_ads_adpater.hpp"
#include "sdk/ov_ads_unit_types.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace {

using Orvek::OVAdsCode;
using Orvek::OVAdsManager;
using OVPluginSDK::OVPluginSDKMgr;
namespace java = engine::java;

// The game's four units (banner, rect, interstitial every 180 s, rewardedvideo) on a fresh
// manager, the SDK reached through the fake Java side.
class OVAdsManagerTest : public ::testing::Test {
 protected:
  // Order matters: Init starts the interstitial's interval and listens for Remove_ADS, so the
  // schedule, the event manager and the SDK layer have to be in place first.
  OVAdsManagerTest() {
    Orvek::OVSchedule::SP = std::make_unique<Orvek::OVSchedule>();
    Orvek::OVEventManager::SP = std::make_unique<Orvek::OVEventManager>();
    OVPluginSDKMgr::Init();
    manager = std::make_unique<OVAdsManager>();
    manager->Init(OVAdsToEXAdsAdpater::createOVAdsUnit(false), "{}", 1);
    // Records each reward together with the thread it came on. The fixture itself is the target
    // that identifies this listener.
    Orvek::OVEventManager::SP->AddEvent(
        OVAdsManager::RewardedVideoOver_ADS,
        Orvek::OVEventHandler::Function([this](const std::string&, const Orvek::OVEventArgs& args) {
          results.push_back(std::any_cast<bool>(args.at(0)));
          resultThreads.push_back(std::this_thread::get_id());
        }),
        this);
    // Drops the Create and LoadAds calls made by Init above, so that tests count only what happens
    // after set-up.
    bridge.adsCalls.Clear();
  }
  // The manager goes first, while the singletons it was set up with still exist. The Loom queues
  // are static and outlive the fixture, so calls that no frame has run are cleared before the next
  // test.
  ~OVAdsManagerTest() override {
    manager.reset();
    OVPluginSDKMgr::Reset();
    Orvek::Loom::ClearQueues();
    Orvek::OVEventManager::SP.reset();
    Orvek::OVSchedule::SP.reset();
  }

  void Frame() { world.RunFrame(1.0 / 60); }
  // Scheduler time, in steps of one second.
  void Advance(int seconds) {
    // Small steps, rather than one big Update, let a repeating timer come due several times within
    // one long advance.
    for (int i = 0; i < seconds; ++i) Orvek::OVSchedule::SP->Update(1);
  }
  // Counts the loads of one unit since adsCalls was last cleared, by the exact recorded text, for
  // example "LoadAds(banner)".
  std::size_t Loads(const std::string& id) const {
    const auto names = bridge.adsCalls.Names();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), "LoadAds(" + id + ")"));
  }

  engine::World world;
  // As a member it is built before the constructor body runs, so the fake Java side is there when
  // OVPluginSDKMgr::Init is called.
  fakejava::Bridge bridge;
  std::unique_ptr<OVAdsManager> manager;
  // Filled side by side with resultThreads: entry i of both belongs to the same reward event.
  std::vector<bool> results;
  std::vector<std::thread::id> resultThreads;
};

TEST_F(OVAdsManagerTest, InitCreatesAndLoadsEveryUnitInOrder) {
  OVAdsManager fresh;
  bridge.adsCalls.Clear();
  fresh.Init(OVAdsToEXAdsAdpater::createOVAdsUnit(false), "{\"units\":[]}", 0.5f);
  // Each unit is created and loaded before the next one is created, in the order createOVAdsUnit
  // lists them.
  EXPECT_EQ(bridge.adsCalls.Names(),
            (std::vector<std::string>{"Create(banner)", "LoadAds(banner)", "Create(rect)", "LoadAds(rect)",
                                      "Create(interstitial)", "LoadAds(interstitial)", "Create(rewardedvideo)",
                                      "LoadAds(rewardedvideo)"}));
  // The fixture's own Init has already made one InitAds call, so the last one is the call to look
  // at.
  const auto init = bridge.sdkCalls.Named("InitAds");
  ASSERT_FALSE(init.empty());
  EXPECT_EQ(java::AsString(init.back().args.at(0)), "{\"units\":[]}");
  EXPECT_EQ(java::AsFloat(init.back().args.at(1)), 0.5f);
  // The manager set up last becomes the listener, in place of the fixture's manager.
  EXPECT_EQ(OVPluginSDKMgr::ADSListener(), &fresh);
}

// The SDK started again (as each game boot in one process does): the old units and their ads
// object go, the new units talk to the new one.
TEST_F(OVAdsManagerTest, ASecondSetUpReplacesItsUnits) {
  // Leaves the old banner failed with its reload timer running, the state that must not survive
  // the second set-up.
  manager->onAdFailedToLoad("banner", "no fill");
  Frame();
  ASSERT_TRUE(manager->FindUnit("banner")->IsFailed());

  OVPluginSDKMgr::Reset();
  OVPluginSDKMgr::Init();
  bridge.adsCalls.Clear();
  manager->Init(OVAdsToEXAdsAdpater::createOVAdsUnit(false), "{}", 1);
  EXPECT_EQ(manager->UnitCount(), 4u);
  EXPECT_FALSE(manager->FindUnit("banner")->IsFailed());
  // sdkCalls is never cleared here, so this counts the fixture's InitAds and the one just made.
  EXPECT_EQ(bridge.sdkCalls.Named("InitAds").size(), 2u);
  bridge.adsCalls.Clear();
  EXPECT_EQ(manager->ShowAds("banner"), OVAdsCode::None);
  EXPECT_EQ(bridge.adsCalls.Names(), std::vector<std::string>{"ShowAds(banner)"});
  Advance(100);  // the replaced banner's reload timer went with it
  EXPECT_EQ(Loads("banner"), 0u);

  // A set-up after the event manager was replaced still hears "RemoveADS".
  Orvek::OVEventManager::SP = std::make_unique<Orvek::OVEventManager>();
  // No Reset of the SDK this time: Init alone also replaces the units and registers with the new
  // event manager.
  manager->Init(OVAdsToEXAdsAdpater::createOVAdsUnit(false), "{}", 1);
  Orvek::OVEventManager::SP->ExecuteEvent(OVAdsManager::Remove_ADS, {});
  EXPECT_EQ(manager->UnitCount(), 1u);
}

TEST_F(OVAdsManagerTest, ShowRequestsByUnitType) {
  // An id without a unit is answered by the manager itself, with no call to Java.
  EXPECT_EQ(manager->ShowAds("nosuchunit"), OVAdsCode::Null);
  EXPECT_FALSE(manager->AdsIsReady("nosuchunit"));
  EXPECT_FALSE(manager->AdsIsPermission("nosuchunit"));
  EXPECT_TRUE(bridge.adsCalls.All().empty());

  // A shown banner reports None even though Java showed it.
  EXPECT_EQ(manager->ShowAds("banner"), OVAdsCode::None);
  EXPECT_EQ(bridge.adsCalls.Names(), std::vector<std::string>{"ShowAds(banner)"});

  struct Case {
    bool permission, ready;
    OVAdsCode expected;
    std::vector<std::string> calls;
  };
  // The checks run as a ladder: permission, then readiness, then the show. The first false answer
  // ends it, so the list of calls shows how far the request got.
  const Case cases[] = {
      {false, true, OVAdsCode::NoPermission, {"IsPermission(rewardedvideo)"}},  // readiness never asked
      {true, false, OVAdsCode::NoReady, {"IsPermission(rewardedvideo)", "AdsIsReady(rewardedvideo)"}},
      {true, true, OVAdsCode::OK,
       {"IsPermission(rewardedvideo)", "AdsIsReady(rewardedvideo)", "ShowAds(rewardedvideo)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "permission " << c.permission << ", ready " << c.ready);
    bridge.permission = c.permission;
    bridge.ready = c.ready;
    bridge.adsCalls.Clear();
    EXPECT_EQ(manager->ShowAds("rewardedvideo"), c.expected);
    EXPECT_EQ(bridge.adsCalls.Names(), c.calls);
  }
}

TEST_F(OVAdsManagerTest, InterstitialKeepsItsIntervalBetweenShows) {
  // The 180 s interval counts from set-up, so at 100 s the request is turned down before Java is
  // asked anything.
  Advance(100);
  EXPECT_EQ(manager->ShowAds("interstitial"), OVAdsCode::None);
  EXPECT_TRUE(bridge.adsCalls.All().empty());

  // Now at 200 s, past the 180 s. This show starts the interval again, so 170 s later the next
  // request is still too early.
  Advance(100);
  EXPECT_EQ(manager->ShowAds("interstitial"), OVAdsCode::OK);
  Advance(170);
  EXPECT_EQ(manager->ShowAds("interstitial"), OVAdsCode::None);

  Advance(20);  // due again, but nothing is loaded: it stays due
  bridge.ready = false;
  // 190 s after the first show. A request that fails on readiness does not restart the interval,
  // so the next one succeeds without further waiting.
  EXPECT_EQ(manager->ShowAds("interstitial"), OVAdsCode::NoReady);
  bridge.ready = true;
  EXPECT_EQ(manager->ShowAds("interstitial"), OVAdsCode::OK);
  const auto names = bridge.adsCalls.Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "ShowAds(interstitial)"), 2);
}

TEST_F(OVAdsManagerTest, FailedLoadsRetryOnOneTimerUntilLoaded) {
  // Failures come at 0, 20 and 40 s, and the loop ends at 60 s. Had each failure started a timer
  // of its own, or the first one kept running, a load would show up before the check at 84 s.
  for (int failure = 0; failure < 3; ++failure) {
    manager->onAdFailedToLoad("banner", "no fill");
    Frame();
    EXPECT_TRUE(manager->FindUnit("banner")->IsFailed());
    Advance(20);
  }
  // The timer counts from the last failure, 20 s ago.
  Advance(24);
  EXPECT_EQ(Loads("banner"), 0u);
  // This reaches 46 s after the last failure, and the first reload has been made. Another 45 s
  // brings the second, so the timer repeats while the unit stays failed.
  Advance(2);
  EXPECT_EQ(Loads("banner"), 1u);
  Advance(45);
  EXPECT_EQ(Loads("banner"), 2u);

  manager->onAdLoaded("banner");
  Frame();
  EXPECT_FALSE(manager->FindUnit("banner")->IsFailed());
  // Long enough for four more reloads if the timer were still running; a successful load has
  // stopped it.
  Advance(200);
  EXPECT_EQ(Loads("banner"), 2u);
}

TEST_F(OVAdsManagerTest, ClosingAFullScreenAdLoadsTheNextOne) {
  // The banner is in the list to show that closing it loads nothing.
  for (const char* id : {"banner", "interstitial", "rewardedvideo"}) manager->onAdClosed(id);
  Frame();
  EXPECT_EQ(bridge.adsCalls.Names(), (std::vector<std::string>{"LoadAds(interstitial)", "LoadAds(rewardedvideo)"}));
}

TEST_F(OVAdsManagerTest, RewardArrivesOnTheNextFrameAsWatchedOrNot) {
  // The type text decides the result: "complete" gives true, other text such as "skipped" gives
  // false. The report for an unknown unit raises no event, so three reports leave two results.
  bridge.Report("onAdRewarded", {std::string("rewardedvideo"), std::string("complete"), 1.0f});
  bridge.Report("onAdRewarded", {std::string("rewardedvideo"), std::string("skipped"), 0.0f});
  bridge.Report("onAdRewarded", {std::string("nosuchunit"), std::string("complete"), 1.0f});
  EXPECT_TRUE(results.empty());
  Frame();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(OVAdsManagerTest, RemoveAdsKeepsOnlyTheRewardedVideo) {
  Orvek::OVEventManager::SP->ExecuteEvent(OVAdsManager::Remove_ADS, {});
  // The event acts at once, with no frame in between, and rewardedvideo is the one unit left of
  // four.
  EXPECT_EQ(manager->UnitCount(), 1u);
  EXPECT_NE(manager->FindUnit("rewardedvideo"), nullptr);
  auto destroyed = bridge.adsCalls.Names();
  // Sorted because the order in which units are destroyed is not part of what is checked.
  std::sort(destroyed.begin(), destroyed.end());
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Destory(banner)", "Destory(interstitial)", "Destory(rect)"}));
  EXPECT_EQ(manager->ShowAds("banner"), OVAdsCode::Null);
}

// Java reports from its own threads; every effect (scheduler, Java reloads, the reward event)
// must happen on the main thread, once per report.
TEST_F(OVAdsManagerTest, CallbacksFromManyThreadsLandOnTheMainThreadOnce) {
  // 8 threads times 50 rounds make 400 reports of each of the five kinds.
  constexpr int kThreads = 8, kRounds = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([this] {
      for (int i = 0; i < kRounds; ++i) {
        // Odd rounds send "complete", 25 of the 50 in each thread, which gives the 200 true
        // results expected below. The amount is the same 1.0 in both cases.
        bridge.Report("onAdRewarded", {std::string("rewardedvideo"), std::string(i % 2 ? "complete" : "skip"), 1.0f});
        bridge.Report("onAdClosed", {std::string("interstitial")});
        bridge.Report("onAdFailedToLoad", {std::string("banner"), std::string("no fill")});
        bridge.Report("onAdLoaded", {std::string("rect")});
        bridge.Report("onAdOpened", {std::string("rewardedvideo")});
      }
    });
  Frame();  // may run while reports still arrive
  for (std::thread& t : threads) t.join();
  // After the joins no new report can arrive. The first of these frames runs what is left, and the
  // second would show anything that ran twice.
  Frame();
  Frame();

  constexpr std::size_t kReports = kThreads * kRounds;
  const std::thread::id main = std::this_thread::get_id();
  EXPECT_EQ(results.size(), kReports);
  EXPECT_EQ(std::count(results.begin(), results.end(), true), static_cast<long>(kReports / 2));
  EXPECT_TRUE(std::all_of(resultThreads.begin(), resultThreads.end(), [&](auto id) { return id == main; }));
  const auto loads = bridge.adsCalls.Named("LoadAds");
  // All 400 loads come from closing the interstitial; the banner's failures have only set its
  // timer so far.
  EXPECT_EQ(loads.size(), kReports);
  EXPECT_TRUE(std::all_of(loads.begin(), loads.end(), [&](const fakejava::JavaCall& c) { return c.thread == main; }));
  EXPECT_TRUE(manager->FindUnit("banner")->IsFailed());
  // All the failures share one reload timer.
  Advance(46);
  EXPECT_EQ(Loads("banner"), 1u);
}

}  // namespace
