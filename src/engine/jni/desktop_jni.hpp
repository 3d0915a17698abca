#pragma once
// The desktop's JNI bridge: a JVM started in process with the game's Java classes and the small
// Java double of the phone's plugin SDK (tools/sdkdouble), which answers like the in-process
// stand-in: ads that load and report from a Java worker thread, rewarded-video outcomes, dialogs
// answered with "OnSubmit"/"OnCancel". The worker runs on the engine's clock, published once a
// frame, so headless runs repeat exactly.

#include <memory>
#include <string>

#include "engine/jni/jni_bridge.hpp"

namespace engine {

struct DesktopJniOptions {
  std::string ads = "ok";         // ok, nofill, noperm, off
  std::string video = "complete";  // how videos end: complete or skipped
  std::string channel;            // what GetChannelName answers
};

class DesktopJni : public JniBridge {
 public:
  // Null, with `error`, when the JVM or the classes cannot be had. The JVM lives for the process;
  // the options apply to every InitAds and GetChannelName made after this.
  static std::unique_ptr<DesktopJni> Start(const DesktopJniOptions& options, std::string& error);

 protected:
  void OnFrame() override;

 private:
  using JniBridge::JniBridge;
  std::shared_ptr<java::JavaClass> clock_;
};

}  // namespace engine
