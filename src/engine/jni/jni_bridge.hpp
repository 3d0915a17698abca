#pragma once
// The Java bridge over JNI: the phone's real Java layer (or, on the desktop, a JVM started in
// process). Classes are found by dotted name; methods and fields by name and JNI signature. Every
// call runs in a local reference frame of its own, so no local reference outlives it; objects the
// game keeps are global references, released when the last handle goes. A Java exception is
// logged as an error and the call answers null; it never reaches the game as a crash.
//
// Threads: any thread may call; a thread Java does not know is attached on its first call and
// detached when it ends. An implemented interface is a java.lang.reflect.Proxy made by the class
// com.brindlepot.engine.NativeInterfaceProxy (compiled with the game), whose calls come back on
// Java's threads through a native method; com.brindlepot.engine.Player.SendMessage lets Java
// send a message to a named scene object. Both natives are registered when the bridge is made.

#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/java_bridge.hpp"

namespace engine {

class JniBridge : public java::JavaBridge {
 public:
  // `vm` is the process's Java VM (a phone's, or one made with CreateDesktopVm). Registers the
  // natives; when the bridge's Java classes are missing, valid() is false and error() says so.
  explicit JniBridge(JavaVM* vm);
  ~JniBridge() override;
  JniBridge(const JniBridge&) = delete;
  JniBridge& operator=(const JniBridge&) = delete;

  // The desktop's JVM, made once per process (a JVM cannot be made twice) with `classPath` and
  // the extra options ("-Dname=value"); later calls answer the same VM. Null, with `error`.
  static JavaVM* CreateDesktopVm(const std::string& classPath, const std::vector<std::string>& options,
                                 std::string& error);

  bool valid() const { return valid_; }
  const std::string& error() const { return error_; }

  std::shared_ptr<java::JavaClass> FindClass(const std::string& dottedName) override;
  java::ObjectRef Implement(const std::string& interfaceName, java::InterfaceHandler handler) override;

  // The calling thread's JNIEnv, attaching it when Java does not know it yet.
  JNIEnv* Env();
  JavaVM* vm() const { return vm_; }

  // Natives' way back: the handler registered under `id`, if it is still there.
  java::InterfaceHandler HandlerFor(jlong id);

 private:
  JavaVM* vm_;
  bool valid_ = false;
  std::string error_;
  jclass proxyClass_ = nullptr;  // global
  std::mutex handlersMutex_;
  std::unordered_map<jlong, java::InterfaceHandler> handlers_;
  jlong nextHandler_ = 1;
};

}  // namespace engine
