/*
 * Stands in for the Java side of the plugin SDK and records what the game asks of it. Bridge makes
 * itself the current JavaBridge, hands out Class and Object fakes by name, and each fake writes
 * its call to one of the bridge's logs before answering. In the other direction Implement keeps
 * the game's handler, and Report calls it as Java would. The fakes refer to the bridge's logs by
 * reference, so none of them may be used after the bridge is gone.
 */
#pragma once
// A small Java side for the plugin SDK tests: the SDK class, an ads object whose permission and
// readiness the test sets, an analytics object, the dialog manager, and the listener proxy the
// game implements. Every call is recorded with the thread it came from.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/java_bridge.hpp"

namespace fakejava {

namespace java = engine::java;

struct JavaCall {
  std::string method;
  java::Args args;
  std::thread::id thread;
};

// Calls may arrive on several threads, so the list is touched only under the mutex. Readers get
// copies, which stay valid while further calls are added.
class CallLog {
 public:
  void Add(const std::string& method, const java::Args& args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({method, args, std::this_thread::get_id()});
  }
  std::vector<JavaCall> All() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<JavaCall> Named(const std::string& method) const {
    std::vector<JavaCall> out;
    // Goes through All, which takes the lock, and so must not hold the mutex itself: std::mutex
    // cannot be locked twice by one thread.
    for (const JavaCall& c : All())
      if (c.method == method) out.push_back(c);
    return out;
  }
  // "LoadAds(rewardedvideo)" style names of the calls with a text first argument, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const JavaCall& c : All()) {
      // A call without arguments gives empty brackets, and a first argument that is not text shows
      // as a question mark.
      const std::string first = c.args.empty() ? "" : java::AsString(c.args[0], "?");
      out.push_back(c.method + "(" + first + ")");
    }
    return out;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<JavaCall> calls_;
};

class Object : public java::JavaObject {
 public:
  Object(std::string name, CallLog& log, std::function<java::Value(const std::string&, const java::Args&)> answer = {})
      : name_(std::move(name)), log_(log), answer_(std::move(answer)) {}
  std::string ClassName() const override { return name_; }
  java::Value Call(const std::string& method, const std::string&, const java::Args& args) override {
    log_.Add(method, args);
    // The answer function is optional here; without it every method returns an empty value, though
    // the call is still logged.
    return answer_ ? answer_(method, args) : java::Value{};
  }

 private:
  std::string name_;
  CallLog& log_;
  std::function<java::Value(const std::string&, const java::Args&)> answer_;
};

class Class : public java::JavaClass {
 public:
  // Unlike Object, the answer function is required, because CallStatic invokes it without
  // checking.
  Class(std::string name, CallLog& log, std::function<java::Value(const std::string&, const java::Args&)> answer)
      : name_(std::move(name)), log_(log), answer_(std::move(answer)) {}
  std::string Name() const override { return name_; }
  java::Value CallStatic(const std::string& method, const std::string&, const java::Args& args) override {
    log_.Add(method, args);
    return answer_(method, args);
  }
  java::Value GetStatic(const std::string&, const std::string&) override { return {}; }
  java::ObjectRef New(const std::string&, const java::Args&) override { return nullptr; }

 private:
  std::string name_;
  CallLog& log_;
  std::function<java::Value(const std::string&, const java::Args&)> answer_;
};

class Bridge : public java::JavaBridge {
 public:
  // What the ads object answers; the test may change them at any time.
  std::atomic<bool> permission{true};
  std::atomic<bool> ready{true};
  bool adsOff = false;  // InitAds answers null
  std::string channel;

  CallLog sdkCalls, adsCalls, analyticsCalls, dialogCalls;

  Bridge() { SetCurrent(this); }
  ~Bridge() override {
    // Clears the current bridge only if it is still this one, so destroying an older bridge does
    // not remove a newer one.
    if (Current() == this) SetCurrent(nullptr);
  }

  // Each lookup makes a new Class, but the log is the bridge's own, so calls made through separate
  // lookups end up in one list. Unknown names give null.
  std::shared_ptr<java::JavaClass> FindClass(const std::string& name) override {
    if (name == "com.orvek.ovpluginsdk.OVPluginSDK")
      return std::make_shared<Class>(name, sdkCalls, [this](const std::string& m, const java::Args& a) { return Sdk(m, a); });
    if (name == "com.velkan.ovnative.dialog.OVDialogManager")
      return std::make_shared<Class>(name, dialogCalls, [this](const std::string& m, const java::Args&) -> java::Value {
        if (m == "OVDissmissDialog") return {};
        // Any dialog method other than the dismissing one counts as opening a dialog and returns
        // the next id: 1 for the first, 2 for the second.
        return ++lastDialogId;
      });
    return nullptr;
  }

  java::ObjectRef Implement(const std::string&, java::InterfaceHandler handler) override {
    // Only one handler is kept, so a second Implement replaces the first.
    listener = std::move(handler);
    return std::make_shared<Object>("listener", proxyCalls);
  }

  // Java calling the game's listener, from whichever thread the test is on.
  void Report(const std::string& method, const java::Args& args) const { listener(method, args); }

  java::InterfaceHandler listener;
  std::int32_t lastDialogId = 0;

 private:
  java::Value Sdk(const std::string& method, const java::Args&) {
    if (method == "InitAds") {
      if (adsOff) return {};
      // The lambda reads permission and ready at each call instead of when the object is made, so
      // a change in the test takes effect on an ads object already handed out.
      return java::ObjectRef(std::make_shared<Object>("ads", adsCalls, [this](const std::string& m, const java::Args&) -> java::Value {
        if (m == "IsPermission") return permission.load();
        if (m == "AdsIsReady") return ready.load();
        return {};
      }));
    }
    if (method == "InitAnalysis") return java::ObjectRef(std::make_shared<Object>("analytics", analyticsCalls));
    if (method == "InitOtherSDK") return java::ObjectRef(std::make_shared<Object>("other", otherCalls));
    if (method == "GetChannelName") return channel;
    return {};
  }
  CallLog proxyCalls, otherCalls;
};

}  // namespace fakejava
