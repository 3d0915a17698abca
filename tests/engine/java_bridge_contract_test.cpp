// The Java bridge's contract, run on every bridge the build has: the in-process stand-in and,
// when a JDK was found, the JNI bridge with the plugin SDK's Java double. Classes, static calls
// and fields, objects made and called; a Java interface the game implements, called from a Java
// thread; ads that load and play a rewarded video; dialogs answered as messages to a named scene
// object on the main thread.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/javasim/desktop_java.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#ifdef FK_JNI
#include "engine/jni/desktop_jni.hpp"
#endif

namespace {
namespace java = engine::java;

constexpr const char* kSdk = "com.orvek.ovpluginsdk.OVPluginSDK";
constexpr const char* kDialogs = "com.velkan.ovnative.dialog.OVDialogManager";
// JNI descriptor of a method that takes one String and returns nothing.
constexpr const char* kId = "(Ljava/lang/String;)V";

// Receives the dialog answers. A message finds its method by name, so both methods must be
// described and the type registered.
class BridgeAnswerSink : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<BridgeAnswerSink>& t) {
    t.Method("OnSubmit", &BridgeAnswerSink::OnSubmit).Method("OnCancel", &BridgeAnswerSink::OnCancel);
  }
  void OnSubmit(std::string id) { answers.push_back("OnSubmit " + id); }
  void OnCancel(std::string id) { answers.push_back("OnCancel " + id); }
  std::vector<std::string> answers;
};
ENGINE_REGISTER_COMPONENT(BridgeAnswerSink);

// One call made on the Java listener. The thread is kept so that a test can prove the call did not
// come from the main thread.
struct Report {
  std::string method;
  java::Args args;
  std::thread::id thread;
};

// Declared early because BridgeKind's confirm takes a Fixture, while Fixture's constructor takes a
// BridgeKind.
struct Fixture;

// What the tests need to know about one bridge: the name shown in the test's title, how to start
// it (null when it fails), and how a dialog gets its answer.
struct BridgeKind {
  std::string name;
  std::function<std::unique_ptr<java::JavaBridge>()> make;
  // Has the user confirm dialog `id` (the stand-in's needs a tap; the double answers by itself).
  std::function<void(Fixture&, std::int32_t id)> confirm;
};

// A world with a canvas and one running bridge, set as the current one. Java threads may call the
// listener while the test thread reads, so reports is touched only under the mutex.
struct Fixture {
  explicit Fixture(const BridgeKind& kind) {
    world.CreateObject("Canvas")->AddComponent<engine::Canvas>();
    bridge = kind.make();
    // A constructor cannot fail the test by itself, so it stops here and SetUp asserts on the null
    // bridge.
    if (!bridge) return;
    java::JavaBridge::SetCurrent(bridge.get());
    // Messages reach scene objects only when a frame's Input phase delivers them, so a test must
    // run frames before it looks for answers.
    world.AddSystem(engine::FramePhase::Input, [this] { bridge->DeliverMessages(); });
  }
  // The current pointer is cleared first so that it never refers to a destroyed bridge. The
  // explicit reset matters because reports and mutex are declared after bridge and would be
  // destroyed before it, while a listener call could still use them.
  ~Fixture() {
    java::JavaBridge::SetCurrent(nullptr);
    bridge.reset();
  }
  // Advances the world in steps of 1/60 s; adding 0.5 rounds to the nearest frame, so 1.5 seconds
  // give 90 frames. The loop itself does not sleep.
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.RunFrame(1.0 / 60);
  }
  java::ObjectRef Listener() {
    // The callback captures this fixture, so the bridge must not outlive it. It runs on the
    // caller's thread, which is why the id is taken here.
    return bridge->Implement("com.orvek.ovpluginsdk.OVADSListener", [this](const std::string& m, const java::Args& a) {
      std::lock_guard lock(mutex);
      reports.push_back({m, a, std::this_thread::get_id()});
      return java::Value{};
    });
  }
  // Returns a copy made under the lock, so the caller can walk it while further reports come in.
  std::vector<Report> Reports() {
    std::lock_guard lock(mutex);
    return reports;
  }

  engine::World world;
  std::unique_ptr<java::JavaBridge> bridge;
  std::mutex mutex;
  std::vector<Report> reports;
};

class JavaBridgeContractTest : public ::testing::TestWithParam<BridgeKind> {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests may use the bridge
  // without checking it.
  void SetUp() override { ASSERT_NE(f.bridge, nullptr) << GetParam().name << " did not start"; }
  Fixture f{GetParam()};
};

TEST_P(JavaBridgeContractTest, ClassesStaticsFieldsAndObjects) {
  auto sdk = f.bridge->FindClass(kSdk);
  ASSERT_NE(sdk, nullptr);
  // The channel name comes from the options given when the bridge was made in Bridges().
  EXPECT_EQ(java::AsString(sdk->CallStatic("GetChannelName", "()Ljava/lang/String;", {})), "desktop");
  auto player = f.bridge->FindClass("com.brindlepot.engine.Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NE(java::AsObject(player->GetStatic("currentActivity", "Landroid/app/Activity;")), nullptr);

  auto mapClass = f.bridge->FindClass("java.util.HashMap");
  ASSERT_NE(mapClass, nullptr);
  java::ObjectRef map = mapClass->New("(I)V", {std::int32_t{4}});
  ASSERT_NE(map, nullptr);
  const char* put = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
  // The value is not ASCII, so this also checks that text survives the way into Java and back.
  map->Call("put", put, {std::string("dish"), std::string("面条")});
  EXPECT_EQ(java::AsString(map->Call("get", "(Ljava/lang/Object;)Ljava/lang/Object;", {std::string("dish")})), "面条");
  EXPECT_EQ(java::AsInt(map->Call("size", "()I", {})), 1);

  // The capture starts after the successful calls, so it holds what the three failing lookups log.
  // Failure shows as null or an empty value, never as an exception, and each entry must be an
  // error.
  engine::LogCapture log;
  EXPECT_EQ(f.bridge->FindClass("com.example.NoSuchThing"), nullptr);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sdk->CallStatic("NoSuchMethod", "()V", {})));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(player->GetStatic("noSuchField", "I")));
  EXPECT_GE(log.entries().size(), 3u);
  for (const auto& e : log.entries()) EXPECT_EQ(e.level, engine::LogLevel::Error) << e.text;
}

TEST_P(JavaBridgeContractTest, AdsReportFromAJavaThreadAndAWatchedVideoEndsWithItsReward) {
  auto sdk = f.bridge->FindClass(kSdk);
  java::ObjectRef ads = java::AsObject(sdk->CallStatic(
      "InitAds", "(Ljava/lang/String;FLcom/orvek/ovpluginsdk/OVADSListener;)Ljava/lang/Object;",
      {std::string("{}"), 1.0f, f.Listener()}));
  ASSERT_NE(ads, nullptr);
  const java::Args video{std::string("rewardedvideo")};
  ads->Call("Create", kId, video);
  ads->Call("LoadAds", kId, video);
  // Loading is not finished when LoadAds returns; the ad becomes ready only after some frames have
  // run.
  EXPECT_FALSE(java::AsBool(ads->Call("AdsIsReady", "(Ljava/lang/String;)Z", video)));
  f.RunSeconds(1.5);
  EXPECT_TRUE(java::AsBool(ads->Call("AdsIsReady", "(Ljava/lang/String;)Z", video)));
  EXPECT_TRUE(java::AsBool(ads->Call("IsPermission", "(Ljava/lang/String;)Z", video)));

  ads->Call("ShowAds", kId, video);
  // The run of 360 frames has to cover the whole video, from opening to closing.
  f.RunSeconds(6);
  EXPECT_FALSE(java::AsBool(ads->Call("AdsIsReady", "(Ljava/lang/String;)Z", video))) << "used up by the show";
  std::vector<std::string> methods;
  for (const Report& r : f.Reports()) {
    methods.push_back(r.method);
    EXPECT_EQ(java::AsString(r.args.at(0)), "rewardedvideo");
    EXPECT_NE(r.thread, std::this_thread::get_id()) << r.method << " came on the main thread";
    if (r.method == "onAdRewarded") {
      EXPECT_EQ(java::AsString(r.args.at(1)), "complete");
      EXPECT_FLOAT_EQ(java::AsFloat(r.args.at(2)), 1.0f);
    }
  }
  // The list starts with onAdLoaded from the loading step, as reports are never cleared. The
  // reward must come after completion and before closing.
  EXPECT_EQ(methods, (std::vector<std::string>{"onAdLoaded", "onAdOpened", "onAdStarted", "onAdCompleted",
                                                "onAdRewarded", "onAdClosed"}));
}

TEST_P(JavaBridgeContractTest, DialogAnswersArriveAsMessagesOnTheMainThreadAndADismissedOneSendsNone) {
  // The object's name is the address of the answers: under another name the sink would receive
  // nothing.
  auto* sink = f.world.CreateObject("OVDialogManager")->AddComponent<BridgeAnswerSink>();
  auto dialogs = f.bridge->FindClass(kDialogs);
  ASSERT_NE(dialogs, nullptr);
  const char* okSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I";
  const java::Args texts{std::string(""), std::string("没有权限，无法获得广告!"), std::string("OK"), std::string("关闭")};
  // Both dialogs show the same texts, so only the returned ids tell them apart.
  const std::int32_t dismissed = java::AsInt(dialogs->CallStatic("OVShowDialogOK", okSignature, texts));
  const std::int32_t answered = java::AsInt(dialogs->CallStatic("OVShowDialogOK", okSignature, texts));
  EXPECT_NE(dismissed, answered);
  dialogs->CallStatic("OVDissmissDialog", "(I)V", {dismissed});
  f.RunSeconds(0.1);
  GetParam().confirm(f, answered);
  f.RunSeconds(1);
  // Exactly one answer may arrive, carrying the id as text: for id 2 it would be "OnSubmit 2". An
  // entry from the dismissed dialog would make the list longer.
  EXPECT_EQ(sink->answers, std::vector<std::string>{"OnSubmit " + std::to_string(answered)});
}

// Only describes the bridges; none is started until a Fixture calls make, so listing the tests
// starts no JVM.
std::vector<BridgeKind> Bridges() {
  std::vector<BridgeKind> kinds;
  kinds.push_back({"StandIn",
                   [] {
                     return std::make_unique<engine::javasim::DesktopJava>(
                         engine::javasim::DesktopJavaOptions{engine::javasim::AdsMode::Ok, "desktop"});
                   },
                   [](Fixture& f, std::int32_t id) {
                     // The dialog is an ordinary scene object named after its id, such as
                     // nativeDialog_2 for id 2, so the right one is found even with several open.
                     engine::GameObject* ok = f.world.FindDeep("nativeDialog_" + std::to_string(id));
                     ASSERT_NE(ok, nullptr);
                     ok = ok->FindDeep("dialogOk");
                     ASSERT_NE(ok, nullptr);
                     // Invokes the click handler directly, so no pointer position or layout is
                     // involved.
                     ok->GetComponent<engine::Button>()->onClick.Invoke();
                   }});
#ifdef FK_JNI
  kinds.push_back({"Jni",
                   []() -> std::unique_ptr<java::JavaBridge> {
                     std::string error;
                     auto bridge = engine::DesktopJni::Start({"ok", "complete", "desktop"}, error);
                     // Records the reason here, since the null returned next would only say that
                     // the bridge did not start.
                     if (!bridge) ADD_FAILURE() << error;
                     return bridge;
                   },
                   [](Fixture&, std::int32_t) {}});
#endif
  return kinds;
}

// The kind's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Bridges, JavaBridgeContractTest, ::testing::ValuesIn(Bridges()),
                         [](const ::testing::TestParamInfo<BridgeKind>& p) { return p.param.name; });

#ifdef FK_JNI
// What only a real JVM can do: throw, and see threads it did not start.
TEST(JavaBridgeJniTest, JavaExceptionsAndMisfitArgumentsAreLoggedFailuresAndAnyThreadMayCall) {
  std::string error;
  auto bridge = engine::DesktopJni::Start({"ok", "complete", "desktop"}, error);
  ASSERT_NE(bridge, nullptr) << error;
  auto mapClass = bridge->FindClass("java.util.HashMap");
  ASSERT_NE(mapClass, nullptr);
  {
    engine::LogCapture log;
    // HashMap's constructor throws for a negative capacity. The exception must end up as a log
    // entry and a null result, and must not disturb the next call, which makes a valid map.
    EXPECT_EQ(mapClass->New("(I)V", {std::int32_t{-1}}), nullptr);  // negative capacity
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "java.lang.IllegalArgumentException"));
    java::ObjectRef map = mapClass->New("()V", {});
    ASSERT_NE(map, nullptr);
    // Clearing drops the exception logged above, so the count below covers just the two misfit
    // calls.
    log.clear();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(map->Call("size", "()I", {std::int32_t{1}})));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(map->Call("size", "", {})));
    EXPECT_EQ(log.entries().size(), 2u);
  }
  // Threads Java has never seen are attached for their calls and detached when they end.
  std::vector<std::thread> threads;
  // Sized before the threads start: each thread writes only its own element and the vector never
  // reallocates, so no lock is needed.
  std::vector<std::string> names(4);
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&, i] {
      // The class is looked up on the new thread itself, so that FindClass is tested there as well
      // as the call.
      auto thread = bridge->FindClass("java.lang.Thread");
      java::ObjectRef self = java::AsObject(thread->CallStatic("currentThread", "()Ljava/lang/Thread;", {}));
      names[i] = self ? self->ClassName() : "";
    });
  // Joining comes before names is read and before the bridge goes out of scope, as the threads use
  // both.
  for (std::thread& t : threads) t.join();
  for (const std::string& name : names) EXPECT_EQ(name, "java.lang.Thread");
}
#endif

}  // namespace
