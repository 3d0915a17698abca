#include <gtest/gtest.h>

#include "engine/platform/log.hpp"
#include "engine/ui/text.hpp"
#include "javasim_test_support.hpp"

namespace {
using javasimtest::JavaSimFixture;
namespace java = engine::java;

// Stands where the game's dialog manager stands and notes the answers.
class AnswerSink : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AnswerSink>& t) {
    t.Method("OnSubmit", &AnswerSink::OnSubmit).Method("OnCancel", &AnswerSink::OnCancel);
  }
  // Stored as method, space and dialog id, so for id 2 the entry is "OnSubmit 2" and one
  // comparison covers both parts.
  void OnSubmit(std::string id) { answers.push_back("OnSubmit " + id); }
  void OnCancel(std::string id) { answers.push_back("OnCancel " + id); }
  std::vector<std::string> answers;
};
ENGINE_REGISTER_COMPONENT(AnswerSink);

struct DialogFixture : JavaSimFixture {
  // The base fixture is built first, so the world and the bridge are ready for use here.
  DialogFixture() {
    // The object's name is the address of the answers. Without an object of this name they would
    // be dropped with a warning.
    sink = world.CreateObject("OVDialogManager")->AddComponent<AnswerSink>();
    dialogs = bridge.FindClass("com.velkan.ovnative.dialog.OVDialogManager");
  }
  // Returns the id of the new dialog, which is needed to find it, to dismiss it and to match its
  // answer.
  std::int32_t ShowOk() {
    return java::AsInt(dialogs->CallStatic("OVShowDialogOK", "", {std::string("标题"), std::string("没有权限，无法获得广告!"),
                                                                  std::string("OK"), std::string("关闭")}));
  }
  AnswerSink* sink = nullptr;
  std::shared_ptr<java::JavaClass> dialogs;
};

struct AnswerCase {
  const char* name;
  const char* tapped;  // below the dialog's own object
  const char* answer;
};

class JavaSimDialogAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(JavaSimDialogAnswerTest, TapAnswersAsAMessageOnTheNextFrame) {
  DialogFixture f;
  // Two dialogs are open at once, to show that the answer carries the id of the tapped one and
  // that the other stays open.
  const std::int32_t first = f.ShowOk(), second = f.ShowOk();
  EXPECT_NE(first, second);
  engine::GameObject* dialog = f.Find("nativeDialog_" + std::to_string(second));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Find("dialogPanel/dialogMessage")->GetComponent<engine::Text>()->text, "没有权限，无法获得广告!");
  const std::string tapped = GetParam().tapped;
  // An empty path means the dialog's root object, which carries a button of its own for taps
  // outside the panel.
  engine::GameObject* target = tapped.empty() ? dialog : dialog->Find(tapped);
  ASSERT_NE(target, nullptr);
  target->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(f.sink->answers.empty()) << "answers arrive as messages, not calls";
  // Three frames at 60 Hz; the first input phase already delivers the queued answer.
  f.RunSeconds(0.05);
  EXPECT_EQ(f.sink->answers, std::vector<std::string>{std::string(GetParam().answer) + " " + std::to_string(second)});
  EXPECT_EQ(f.Find("nativeDialog_" + std::to_string(second)), nullptr);
  EXPECT_NE(f.Find("nativeDialog_" + std::to_string(first)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, JavaSimDialogAnswerTest,
                         ::testing::Values(AnswerCase{"ok", "dialogPanel/dialogOk", "OnSubmit"},
                                           AnswerCase{"close", "dialogPanel/dialogClose", "OnCancel"},
                                           AnswerCase{"outside", "", "OnCancel"}),
                         javasimtest::CaseName());

TEST(JavaSimDialogTest, FormsHaveTheirButtonsAndDismissSendsNoAnswer) {
  DialogFixture f;
  const auto plain = java::AsInt(f.dialogs->CallStatic("OVShowDialog", "", {std::string("t"), std::string("m")}));
  const auto close = java::AsInt(
      f.dialogs->CallStatic("OVShowDialogClose", "", {std::string(""), std::string("No RewardedVideo!"), std::string("close")}));
  // Tells whether the dialog has an object of this name below its panel. The dialog must exist,
  // because the result of the outer Find is used unchecked.
  auto button = [&](std::int32_t id, const char* name) {
    return f.Find("nativeDialog_" + std::to_string(id))->Find(std::string("dialogPanel/") + name) != nullptr;
  };
  EXPECT_FALSE(button(plain, "dialogOk"));
  EXPECT_FALSE(button(plain, "dialogClose"));
  EXPECT_FALSE(button(close, "dialogOk"));
  EXPECT_TRUE(button(close, "dialogClose"));

  engine::LogCapture log;
  f.dialogs->CallStatic("OVDissmissDialog", "", {close});
  // No dialog has this id, so the call must end in a warning that names it, with no answer sent.
  f.dialogs->CallStatic("OVDissmissDialog", "", {std::int32_t{99}});
  f.RunSeconds(0.05);
  EXPECT_EQ(f.Find("nativeDialog_" + std::to_string(close)), nullptr);
  EXPECT_TRUE(f.sink->answers.empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "99"));
}

TEST(JavaSimDialogTest, UnknownClassOrMethodLogsAndAnswersNull) {
  JavaSimFixture f;
  engine::LogCapture log;
  EXPECT_EQ(f.bridge.FindClass("com.example.Missing"), nullptr);
  // A failed call gives an empty Value, for which the As readers return their fallback, so callers
  // need no separate error path.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(f.sdk->CallStatic("Nope", "()V", {})));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(f.sdk->GetStatic("nope", "I")));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "com.example.Missing"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nope"));
  // The name is the one the fixture passes to the bridge's constructor. The call also shows that
  // the class still works after the failed lookups.
  EXPECT_EQ(java::AsString(f.sdk->CallStatic("GetChannelName", "", {})), "desktop");
  auto player = f.bridge.FindClass("com.brindlepot.engine.Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NE(java::AsObject(player->GetStatic("currentActivity", "Landroid/app/Activity;")), nullptr);
}
}  // namespace
