/*
 * Asks AdsUtils for a rewarded video and checks who hears the result. A test picks the adapter
 * through EXADSManager::Init, hands a recording handler to ShowRewardedVideo, then calls Finish to
 * play the end of the video itself. Outcomes are read back from the handler's records, the
 * adapter's count of videos shown and the dialogs the bridge kept.
 */
#include "sdk/ads_utils.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "fake_ads_adapter.hpp"
#include "fake_java_bridge.hpp"
#include "sdk/ex_ads_manager.hpp"

namespace {

namespace java = engine::java;

class AdsUtilsTest : public ::testing::Test {
 protected:
  // The event manager is a shared static, so a fresh one per test keeps a handler still waiting in
  // one test from answering in the next.
  AdsUtilsTest() { Orvek::OVEventManager::SP = std::make_unique<Orvek::OVEventManager>(); }
  ~AdsUtilsTest() override {
    EXADSManager::Init(nullptr);
    Orvek::OVEventManager::SP.reset();
  }

  // A handler that records what it got.
  Orvek::OVEventHandler Recording(std::vector<std::string>& into, const std::string& who) {
    // Keeps a reference to `into`, so the vector must live until the last event is sent; `who` is
    // copied.
    return Orvek::OVEventHandler::Function([&into, who](const std::string& tag, const Orvek::OVEventArgs& args) {
      into.push_back(who + " " + tag + " " + (std::any_cast<bool>(args.at(0)) ? "true" : "false") + " " +
                     std::to_string(args.size()));
    });
  }
  // The messages of the native dialogs shown so far, with their close labels.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& c : bridge.dialogCalls.Named("OVShowDialogClose"))
      out.push_back(java::AsString(c.args.at(0)) + "|" + java::AsString(c.args.at(1)) + "|" + java::AsString(c.args.at(2)));
    return out;
  }
  // Sends two arguments, the result and 7, so a recorded count of 1 proves the second was held
  // back.
  void Finish(bool isOK) { Orvek::OVEventManager::SP->ExecuteEvent(EXADSManager::RewardedVideoOver_ADS, {isOK, 7}); }

  engine::World world;
  fakejava::Bridge bridge;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
};

TEST_F(AdsUtilsTest, NoVideoToShowExplainsWhyAndNeverCallsTheHandler) {
  struct Case {
    const char* name;
    bool adapter, permission, ready;
    const char* notice;
  };
  const Case cases[] = {
      {"no ads at all", false, true, true, "|No Permission!|close"},
      {"no permission", true, false, true, "|No Permission!|close"},
      {"nothing loaded", true, true, false, "|No RewardedVideo!|close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.dialogCalls.Clear();
    ads->permission = c.permission;
    ads->ready = c.ready;
    // With no adapter, permission and ready stay true, so the missing adapter alone must explain
    // the notice.
    EXADSManager::Init(c.adapter ? ads : nullptr);
    std::vector<std::string> got;
    AdsUtils::SP().ShowRewardedVideo(Recording(got, "hint"));
    // The event is sent although no video ran: a handler registered before the checks failed would
    // show up in `got`.
    Finish(true);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(ads->videosShown, 0);
  }
}

TEST_F(AdsUtilsTest, WatchedResultReachesTheLatestHandlerOnceWithOnlyTheResult) {
  EXADSManager::Init(ads);
  std::vector<std::string> got;
  AdsUtils::SP().ShowRewardedVideo(Recording(got, "first"));
  AdsUtils::SP().ShowRewardedVideo(Recording(got, "second"));  // replaces the waiting handler
  EXPECT_EQ(ads->videosShown, 2);
  Finish(true);
  Finish(true);  // nobody waits any more
  EXPECT_EQ(got, std::vector<std::string>{"second RewardedVideoOverADS true 1"});
  EXPECT_TRUE(Notices().empty());

  // A skipped video still answers, with false.
  AdsUtils::SP().ShowRewardedVideo(Recording(got, "third"));
  Finish(false);
  EXPECT_EQ(got.back(), "third RewardedVideoOverADS false 1");
}

}  // namespace
