/*
 * Checks in which order listeners hear an event and when a removal takes hold. Handlers are kept
 * per tag with their target, and a raise walks them from newest to oldest. RemoveEvent only marks
 * an entry, which is skipped from then on, and Update() takes marked entries out. Until that
 * update, adding the same target again brings the old entry back.
 */
#include "timing/ov_event_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Orvek::OVEventArgs;
using Orvek::OVEventHandler;
using Orvek::OVEventManager;

namespace {

// One list for all listeners, so that it shows the order between them.
std::vector<std::string> g_heard;

// A listener (the target); its two methods make a first and a second handler.
struct Listener {
  explicit Listener(std::string n) : name(std::move(n)) {}
  std::string name;
  // Runs at the end of Hear, if set. A test uses it to change the listeners in the middle of a
  // raise.
  std::function<void()> also;
  void Hear(const std::string& tag, const OVEventArgs& args) {
    std::string line = name + ":" + tag;
    if (!args.empty()) line += std::any_cast<bool>(args[0]) ? "=true" : "=false";
    g_heard.push_back(line);
    if (also) also();
  }
  void HearAgain(const std::string&, const OVEventArgs&) { g_heard.push_back(name + ":again"); }
  OVEventHandler hear() { return OVEventHandler::Method(this, &Listener::Hear); }
  OVEventHandler hearAgain() { return OVEventHandler::Method(this, &Listener::HearAgain); }
};

class OVEventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_heard.clear();
    OVEventManager::SP = std::make_unique<OVEventManager>();
  }
  void TearDown() override { OVEventManager::SP.reset(); }
  OVEventManager& bus() { return *OVEventManager::SP; }
  // Clears the list first, so g_heard holds the calls of this raise alone.
  void Raise(const std::string& tag = "Cook") {
    g_heard.clear();
    bus().ExecuteEvent(tag, {});
  }
  Listener one{"one"}, two{"two"}, three{"three"}, four{"four"};
};

using Heard = std::vector<std::string>;

TEST_F(OVEventManagerTest, NewestRunsFirstAndARemovalMovesTheLastIntoItsPlace) {
  for (Listener* l : {&one, &two, &three, &four}) bus().AddEvent("Cook", l->hear(), l);
  Raise();
  EXPECT_EQ(g_heard, (Heard{"four:Cook", "three:Cook", "two:Cook", "one:Cook"}));
  bus().RemoveEvent("Cook", &two);
  Raise();
  EXPECT_EQ(g_heard, (Heard{"four:Cook", "three:Cook", "one:Cook"})) << "marked entries are skipped at once";
  bus().Update();
  Raise();
  // The last entry, four, moved into the place of two: one, four, three. Read from the back, that
  // is three, four, one.
  EXPECT_EQ(g_heard, (Heard{"three:Cook", "four:Cook", "one:Cook"}));
}

TEST_F(OVEventManagerTest, HandlersMayRemoveAndAddWhileTheirTagIsRaised) {
  bus().AddEvent("Cook", one.hear(), &one);
  bus().AddEvent("Cook", two.hear(), &two);
  bus().AddEvent("Cook", three.hear(), &three);
  three.also = [&] {
    bus().RemoveEvent("Cook", &three);  // itself
    // Two is older than three, so the raise has not reached it yet and has to skip it.
    bus().RemoveEvent("Cook", &two);    // one not yet reached
    bus().AddEvent("Cook", four.hear(), &four);
  };
  Raise();
  EXPECT_EQ(g_heard, (Heard{"three:Cook", "one:Cook"})) << "the new listener waits for the next raise";
  bus().Update();
  Raise();
  EXPECT_EQ(g_heard, (Heard{"four:Cook", "one:Cook"}));
}

TEST_F(OVEventManagerTest, AddingAgainKeepsTheFirstHandlerAndRevivesItUntilTheUpdate) {
  bus().AddEvent("Cook", one.hear(), &one);
  // The target is already listening to this tag, so the second handler is ignored.
  bus().AddEvent("Cook", one.hearAgain(), &one);
  Raise();
  EXPECT_EQ(g_heard, Heard{"one:Cook"});

  bus().RemoveEvent("Cook", &one);
  bus().AddEvent("Cook", one.hearAgain(), &one);  // revives the first handler
  bus().Update();
  Raise();
  EXPECT_EQ(g_heard, Heard{"one:Cook"});

  bus().RemoveEvent("Cook", &one);
  bus().Update();
  bus().AddEvent("Cook", one.hearAgain(), &one);  // gone for good: a fresh entry
  Raise();
  EXPECT_EQ(g_heard, Heard{"one:again"});
}

TEST_F(OVEventManagerTest, RemoveAllEventDropsOnlyThatTargetsTagsAndArgumentsReachHandlers) {
  bus().AddEvent("Cook", one.hear(), &one);
  bus().AddEvent("RewardedVideoOverADS", one.hear(), &one);
  bus().AddEvent("RewardedVideoOverADS", two.hear(), &two);
  bus().RemoveAllEvent(&one);
  bus().Update();
  Raise("Cook");
  EXPECT_TRUE(g_heard.empty());
  // Does not go through Raise, because it passes an argument. The list is still empty from the
  // raise before.
  bus().ExecuteEvent("RewardedVideoOverADS", {true});
  EXPECT_EQ(g_heard, Heard{"two:RewardedVideoOverADS=true"});
  // A tag without listeners is no error.
  Raise("NobodyListens");
  EXPECT_TRUE(g_heard.empty());
}

}  // namespace
