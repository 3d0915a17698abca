/*
 * Starts the in-process JVM bridge and feeds it the engine's clock. Start gets a VM, builds the
 * bridge on it, passes the options on as Java system properties and looks up the clock class. Any
 * step that fails fills `error` and returns null, and the half-made bridge is destroyed on the way
 * out. After that OnFrame publishes the current time on each call.
 */
#include "engine/jni/desktop_jni.hpp"

#include "engine/core/world.hpp"

#ifndef FK_JAVA_CLASS_PATH
#define FK_JAVA_CLASS_PATH "fk-java.jar"
#endif

namespace engine {

std::unique_ptr<DesktopJni> DesktopJni::Start(const DesktopJniOptions& options, std::string& error) {
  // A VM that already runs in this process is handed back as it is, so the class path counts only
  // for the first start.
  JavaVM* vm = CreateDesktopVm(FK_JAVA_CLASS_PATH, {}, error);
  if (!vm) return nullptr;
  std::unique_ptr<DesktopJni> bridge(new DesktopJni(vm));
  if (!bridge->valid()) {
    error = bridge->error();
    return nullptr;
  }
  // The double reads its behaviour from system properties, set here rather than at VM start so
  // that each bridge of a process may choose its own.
  auto system = bridge->FindClass("java.lang.System");
  if (!system) {
    error = "no java.lang.System";
    return nullptr;
  }
  const char* setProperty = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
  system->CallStatic("setProperty", setProperty, {std::string("fk.ads"), options.ads});
  system->CallStatic("setProperty", setProperty, {std::string("fk.video"), options.video});
  system->CallStatic("setProperty", setProperty, {std::string("fk.channel"), options.channel});
  bridge->clock_ = bridge->FindClass("com.orvek.ovpluginsdk.DesktopClock");
  if (!bridge->clock_) {
    error = "the plugin SDK double is missing from " FK_JAVA_CLASS_PATH;
    return nullptr;
  }
  bridge->clock_->CallStatic("reset", "()V", {});
  return bridge;
}

void DesktopJni::OnFrame() {
  World* world = World::Current();
  // The signature (D)V takes a Java double, so the time crosses without being rounded to float.
  if (world && clock_) clock_->CallStatic("publish", "(D)V", {world->time().realtimeSinceStartup()});
}

}  // namespace engine
