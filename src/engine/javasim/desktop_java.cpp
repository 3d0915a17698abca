/*
 * Stands in for the Java side on desktop: a table of simulated classes whose static methods are
 * C++ lambdas. The constructor fills the table, and FindClass hands the classes out by name. Ads,
 * analytics and dialogs share one worker clock and one main-thread queue, and OnFrame drives both.
 * The main loop has to call OnFrame regularly, or delayed ad loads never come due.
 */
#include "engine/javasim/desktop_java.hpp"

#include "engine/core/world.hpp"
#include "engine/javasim/ad_config.hpp"
#include "engine/javasim/ads_object.hpp"
#include "engine/javasim/analytics_object.hpp"
#include "engine/javasim/clocked_worker.hpp"
#include "engine/javasim/main_thread_queue.hpp"
#include "engine/javasim/native_dialogs.hpp"
#include "engine/javasim/overlay_layer.hpp"
#include "engine/javasim/quit_question.hpp"
#include "engine/javasim/sim_class.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"

namespace engine::javasim {
namespace {
// The game's implementation of a Java interface, as Java sees it.
class InterfaceProxy : public java::JavaObject {
 public:
  InterfaceProxy(std::string name, java::InterfaceHandler handler) : name_(std::move(name)), handler_(std::move(handler)) {}
  std::string ClassName() const override { return name_; }
  // Runs the handler on the caller's thread, which for ad reports is the worker and not the main
  // thread. Without a handler each call answers an empty value.
  java::Value Call(const std::string& method, const std::string&, const java::Args& args) override {
    return handler_ ? handler_(method, args) : java::Value{};
  }

 private:
  std::string name_;
  java::InterfaceHandler handler_;
};

// A missing argument reads as empty text, so the methods below accept short argument lists.
std::string ArgText(const java::Args& args, std::size_t i) { return i < args.size() ? java::AsString(args[i]) : ""; }
}  // namespace

DesktopJava::DesktopJava(DesktopJavaOptions options)
    : options_(std::move(options)),
      worker_(std::make_shared<ClockedWorker>()),
      mainThread_(std::make_shared<MainThreadQueue>()),
      dialogs_(std::make_unique<NativeDialogs>(mainThread_, [this](const std::string& method, const std::string& id) {
        SendMessage("OVDialogManager", method, id);
      })),
      quitQuestion_(std::make_unique<QuitQuestion>(*dialogs_)) {
  AddPluginSdk();
  AddPlayer();
  AddDialogManager();
  classes_.push_back(std::make_shared<SimClass>("java.util.HashMap"));
  // Constructor arguments are ignored; each construction gives a new, empty map.
  classes_.back()->Constructs([](const java::Args&) { return std::make_shared<HashMapObject>(); });
}

// Ads objects and analytics clocks share ownership of the worker and may outlive this object, so
// the thread is stopped explicitly rather than left to the last owner. The current instance is
// cleared only if it is still this one, so a replacement stays in place.
DesktopJava::~DesktopJava() {
  worker_->Stop();
  if (Current() == this) SetCurrent(nullptr);
}

void DesktopJava::AddPluginSdk() {
  auto sdk = std::make_shared<SimClass>("com.orvek.ovpluginsdk.OVPluginSDK");
  // Reads the config text from the first argument and the listener from the third; the second is
  // not used. Without a third argument the ads run with no listener, and reports are dropped.
  sdk->Static("InitAds", [this](const java::Args& args) -> java::Value {
    if (options_.ads == AdsMode::Off) {
      Log("desktop SDK: ads are off");
      return {};
    }
    auto ads = std::make_shared<AdsObject>(options_.ads, AdConfig::Parse(ArgText(args, 0)),
                                           args.size() > 2 ? java::AsObject(args[2]) : nullptr, worker_, mainThread_);
    // The list holds weak pointers: the game's reference keeps the ads object alive, and OnFrame
    // clears out expired entries.
    ads_.push_back(ads);
    return java::ObjectRef(ads);
  });
  sdk->Static("InitAnalysis", [this](const java::Args&) -> java::Value {
    AppServices* app = AppServices::Current();
    const std::string file = app ? app->DataPath("analytics.jsonl") : "analytics.jsonl";
    // Event times come from the worker's clock, so they show the time last published by OnFrame,
    // and events within one frame can share it. The lambda owns a share of the worker and does not
    // need this object.
    return java::ObjectRef(std::make_shared<AnalyticsObject>(file, [worker = worker_] { return worker->now(); }));
  });
  sdk->Static("InitOtherSDK", [](const java::Args&) -> java::Value {
    auto other = std::make_shared<SimObject>("com.orvek.ovpluginsdk.OVOtherSDK");
    // Only logs the call, as its first two arguments joined by a dot: "a" and "b" give "a.b()".
    other->Method("CustomMethod", [](const java::Args& a) -> java::Value {
      Log("desktop SDK: " + ArgText(a, 0) + "." + ArgText(a, 1) + "()");
      return {};
    });
    return java::ObjectRef(other);
  });
  sdk->Static("GetChannelName", [this](const java::Args&) -> java::Value { return options_.channel; });
  sdk->Static("ExiteGame", [this](const java::Args&) -> java::Value {
    quitQuestion_->AskOrCancel();
    return {};
  });
  classes_.push_back(sdk);
}

void DesktopJava::AddPlayer() {
  auto player = std::make_shared<SimClass>("com.brindlepot.engine.Player");
  // The activity is a bare object with no methods of its own, there for code that reads the field
  // and passes it on.
  player->Field("currentActivity", java::ObjectRef(std::make_shared<SimObject>("com.brindlepot.engine.PlayerActivity")));
  classes_.push_back(player);
}

void DesktopJava::AddDialogManager() {
  auto dialogs = std::make_shared<SimClass>("com.velkan.ovnative.dialog.OVDialogManager");
  dialogs->Static("OVShowDialog", [this](const java::Args& a) -> java::Value {
    return dialogs_->Show(ArgText(a, 0), ArgText(a, 1), "", "");
  });
  dialogs->Static("OVShowDialogClose", [this](const java::Args& a) -> java::Value {
    // The third argument goes to Show's last parameter, the one OVShowDialogOK fills from its
    // fourth; the parameter before it stays empty.
    return dialogs_->Show(ArgText(a, 0), ArgText(a, 1), "", ArgText(a, 2));
  });
  dialogs->Static("OVShowDialogOK", [this](const java::Args& a) -> java::Value {
    return dialogs_->Show(ArgText(a, 0), ArgText(a, 1), ArgText(a, 2), ArgText(a, 3));
  });
  dialogs->Static("OVDissmissDialog", [this](const java::Args& a) -> java::Value {
    // A call without an id passes on -1.
    dialogs_->Dismiss(a.empty() ? -1 : java::AsInt(a[0], -1));
    return {};
  });
  classes_.push_back(dialogs);
}

// Names must match exactly, dots included. An unknown class is logged and answered with null,
// which the caller has to handle.
std::shared_ptr<java::JavaClass> DesktopJava::FindClass(const std::string& dottedName) {
  for (const auto& c : classes_)
    if (c->Name() == dottedName) return c;
  LogError("java: no class " + dottedName);
  return nullptr;
}

java::ObjectRef DesktopJava::Implement(const std::string& interfaceName, java::InterfaceHandler handler) {
  return std::make_shared<InterfaceProxy>(interfaceName, std::move(handler));
}

// The order lets a load finish and appear in one frame. Publish runs the jobs now due, Drain then
// runs what they queued for the main thread, and each Frame brings its overlays up to date.
// Raising the overlay layer comes last, after any new overlays have been made.
void DesktopJava::OnFrame() {
  World* world = World::Current();
  // Without a world the clock stands still, but queued main-thread work is still drained.
  if (world) worker_->Publish(world->time().realtimeSinceStartup());
  mainThread_->Drain();
  std::erase_if(ads_, [](const std::weak_ptr<AdsObject>& w) { return w.expired(); });
  for (const auto& weak : ads_)
    if (auto ads = weak.lock()) ads->Frame();
  KeepOverlayOnTop();
}

}  // namespace engine::javasim
