#pragma once
// The desktop's Java side: an in-process stand-in for the phone's plugin SDK, the engine's
// Android player class and the native dialog manager, behind the same JavaBridge a phone build
// uses. Classes:
//   com.orvek.ovpluginsdk.OVPluginSDK: InitAds(config, scale, listener) -> ads object (null when
//     ads are off), InitAnalysis(config) -> analytics object, InitOtherSDK(config) -> other-SDK
//     object (CustomMethod(sdk, method) only logs), GetChannelName(), ExiteGame() (asks whether to quit; again
//     while asking: cancels).
//   com.brindlepot.engine.Player: static field currentActivity.
//   com.velkan.ovnative.dialog.OVDialogManager: OVShowDialog(title, msg), OVShowDialogClose(title,
//     msg, close), OVShowDialogOK(title, msg, ok, close) -> id; OVDissmissDialog(id).
//   java.util.HashMap: new, put, get, size.
// Listener calls come from a worker thread that runs on the engine's clock (published at the
// start of every frame), so a headless run repeats exactly. Create it on the main thread.

#include <memory>
#include <string>
#include <vector>

#include "engine/javasim/ads_mode.hpp"
#include "engine/platform/java_bridge.hpp"

namespace engine::javasim {

class AdsObject;
class ClockedWorker;
class MainThreadQueue;
class NativeDialogs;
class QuitQuestion;
class SimClass;

struct DesktopJavaOptions {
  AdsMode ads = AdsMode::Ok;
  std::string channel;  // what GetChannelName answers
};

class DesktopJava : public java::JavaBridge {
 public:
  explicit DesktopJava(DesktopJavaOptions options = {});
  ~DesktopJava() override;  // stops the worker; reports not made yet are dropped
  DesktopJava(const DesktopJava&) = delete;
  DesktopJava& operator=(const DesktopJava&) = delete;

  std::shared_ptr<java::JavaClass> FindClass(const std::string& dottedName) override;
  java::ObjectRef Implement(const std::string& interfaceName, java::InterfaceHandler handler) override;

  const DesktopJavaOptions& options() const { return options_; }

 protected:
  void OnFrame() override;

 private:
  void AddPluginSdk();
  void AddPlayer();
  void AddDialogManager();

  DesktopJavaOptions options_;
  std::shared_ptr<ClockedWorker> worker_;
  std::shared_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<NativeDialogs> dialogs_;
  std::unique_ptr<QuitQuestion> quitQuestion_;
  std::vector<std::shared_ptr<SimClass>> classes_;
  std::vector<std::weak_ptr<AdsObject>> ads_;
};

}  // namespace engine::javasim
