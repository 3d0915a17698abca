/*
 * Checks how the dialog manager matches answers from Java to open dialogs. Showing a dialog gives
 * it an ID, and Java answers by sending that ID as text to the game object named
 * "OVDialogManager", with OnSubmit for true and OnCancel for false. Messages wait in the fake
 * bridge until DeliverMessages. The first answer closes the dialog, and later ones for the same ID
 * only log a warning.
 */
#include "sdk/ov_dialog_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "fake_java_bridge.hpp"

namespace {

using Orvek::OVDialogManager;
namespace java = engine::java;

class OVDialogManagerTest : public ::testing::Test {
 protected:
  // Makes a callback that appends "a ok" or "a cancel" to answers. It keeps a copy of the name but
  // points to the fixture, which must outlive the dialog.
  CallBack1<bool> Recording(const std::string& who) {
    return CallBack1<bool>::Function([this, who](bool ok) { answers.push_back(who + (ok ? " ok" : " cancel")); });
  }
  engine::World world;
  fakejava::Bridge bridge;
  std::vector<std::string> answers;
};

TEST_F(OVDialogManagerTest, JavaAnswersArriveAsMessagesAndCloseEachDialogOnce) {
  OVDialogManager* dialogs = OVDialogManager::SP();
  ASSERT_NE(dialogs, nullptr);
  EXPECT_EQ(OVDialogManager::SP(), dialogs);
  // SendMessage finds its receiver by this name, so the two must agree.
  EXPECT_EQ(dialogs->gameObject().name(), "OVDialogManager");

  const auto a = dialogs->ShowDialogOK("Rate", "Like it?", "OK", "Later", Recording("a"));
  const auto b = dialogs->ShowDialogClose("", "No RewardedVideo!", "close", Recording("b"));
  const auto silent = dialogs->ShowDialog("t", "m");  // no handle: closes silently
  EXPECT_EQ(bridge.dialogCalls.Names(),
            (std::vector<std::string>{"OVShowDialogOK(Rate)", "OVShowDialogClose()", "OVShowDialog(t)"}));
  EXPECT_EQ(b->Close, "close");

  engine::LogCapture log;
  bridge.SendMessage("OVDialogManager", "OnSubmit", std::to_string(a->ID));
  // By the time this second submit is delivered the first has closed the dialog, so it must not
  // call back again.
  bridge.SendMessage("OVDialogManager", "OnSubmit", std::to_string(a->ID));
  bridge.SendMessage("OVDialogManager", "OnCancel", std::to_string(b->ID));
  bridge.SendMessage("OVDialogManager", "OnCancel", std::to_string(silent->ID));
  bridge.SendMessage("OVDialogManager", "OnCancel", "not a number");
  bridge.DeliverMessages();

  // Five messages leave two answers: the repeat and the text that is no number match no dialog,
  // and the silent one has no callback to run.
  EXPECT_EQ(answers, (std::vector<std::string>{"a ok", "b cancel"}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "undefined id:" + std::to_string(a->ID)));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "undefined id:not a number"));
  EXPECT_EQ(dialogs->OpenCount(), 0u);
}

TEST_F(OVDialogManagerTest, DismissingAnOpenDialogAnswersFalse) {
  OVDialogManager* dialogs = OVDialogManager::SP();
  const auto d = dialogs->ShowDialogClose("", "msg", "close", Recording("d"));
  // Answers straight away, with no message from Java needed, and tells Java once to take the
  // dialog down.
  d->Destroy();
  EXPECT_EQ(answers, std::vector<std::string>{"d cancel"});
  EXPECT_EQ(bridge.dialogCalls.Named("OVDissmissDialog").size(), 1u);

  engine::LogCapture log;
  dialogs->DissmissDialog(d->ID);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "undefined id:" + std::to_string(d->ID)));
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
