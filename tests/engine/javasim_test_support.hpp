#pragma once
// A world with the desktop Java stand-in installed and a recording ad listener, shared by the
// stand-in's tests. Frames run on the 60 Hz virtual clock, as headless play does.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/javasim/desktop_java.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace javasimtest {

namespace java = engine::java;

// Names parameterised cases after their `name` member.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

// One listener call as Java made it.
struct Report {
  std::string method;
  java::Args args;
  std::thread::id thread;
};

class JavaSimFixture {
 public:
  explicit JavaSimFixture(engine::javasim::AdsMode mode = engine::javasim::AdsMode::Ok)
      : bridge({mode, "desktop"}) {
    java::JavaBridge::SetCurrent(&bridge);
    world.AddSystem(engine::FramePhase::Input, [this] { bridge.DeliverMessages(); });
    world.CreateObject("Canvas")->AddComponent<engine::Canvas>();  // the game's canvas comes first
    sdk = bridge.FindClass("com.orvek.ovpluginsdk.OVPluginSDK");
  }
  ~JavaSimFixture() { java::JavaBridge::SetCurrent(nullptr); }

  // InitAds with the game's four units created and loading.
  java::ObjectRef InitAds(const std::string& config = "{}") {
    auto listener = bridge.Implement("com.orvek.ovpluginsdk.OVADSListener",
                                     [this](const std::string& method, const java::Args& args) {
                                       std::lock_guard lock(mutex);
                                       reports.push_back({method, args, std::this_thread::get_id()});
                                       return java::Value{};
                                     });
    ads = java::AsObject(sdk->CallStatic("InitAds", "", {config, 1.0f, listener}));
    if (ads)
      for (const char* id : {"banner", "rect", "interstitial", "rewardedvideo"}) {
        Ads("Create", id);
        Ads("LoadAds", id);
      }
    return ads;
  }
  java::Value Ads(const std::string& method, const std::string& id) { return ads->Call(method, "", {id}); }

  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.RunFrame(1.0 / 60);
  }

  std::vector<Report> Reports() {
    std::lock_guard lock(mutex);
    return reports;
  }
  // The methods reported for `id`, in order.
  std::vector<std::string> MethodsFor(const std::string& id) {
    std::vector<std::string> out;
    for (const Report& r : Reports())
      if (java::AsString(r.args.at(0)) == id) out.push_back(r.method);
    return out;
  }
  void ClearReports() {
    std::lock_guard lock(mutex);
    reports.clear();
  }

  engine::GameObject* Find(const std::string& name) { return world.FindDeep(name); }
  void Click(const std::string& name) {
    engine::GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->onClick.Invoke();
  }

  engine::World world;
  engine::javasim::DesktopJava bridge;
  std::shared_ptr<java::JavaClass> sdk;
  java::ObjectRef ads;
  std::mutex mutex;
  std::vector<Report> reports;
};

}  // namespace javasimtest
