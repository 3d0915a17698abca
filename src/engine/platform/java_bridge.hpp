#pragma once
// The game's way to the phone's Java layer: find a class, call its static and instance methods by
// name and signature, read a static field, create an object, implement a Java interface, and let
// the Java side send a message to a named scene object.
//
// A phone build puts the platform's Java bridge behind this interface. The desktop build installs
// an in-process stand-in that plays the Java side itself. The game only ever talks to JavaBridge.
//
// Threads: calls into Java may come from any thread. Calls of an implemented interface (a listener
// the game handed to Java) may arrive on any thread too. Messages to scene objects are queued and
// delivered on the main thread, in the order they were sent, by DeliverMessages (the engine calls
// it once per frame at the start of the input phase).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

class JavaObject;
using ObjectRef = std::shared_ptr<JavaObject>;

// A java.util.HashMap<String, Object> whose values are java.lang.String or java.lang.Double.
using StringOrDouble = std::variant<std::string, double>;
using HashMap = std::map<std::string, StringOrDouble>;

// One argument or result of a Java call. monostate is Java null (or void).
using Value = std::variant<std::monostate, bool, std::int32_t, float, double, std::string, ObjectRef,
                           std::shared_ptr<HashMap>>;
using Args = std::vector<Value>;

// A Java object the game holds a handle to.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  // The Java class name, dotted ("com.example.Thing").
  virtual std::string ClassName() const = 0;
  // Calls an instance method. `signature` is the JNI signature, e.g. "(Ljava/lang/String;)Z".
  // An unknown method logs an error and answers null.
  virtual Value Call(const std::string& method, const std::string& signature, const Args& args) = 0;
};

// A Java class found by name.
class JavaClass {
 public:
  virtual ~JavaClass() = default;
  virtual std::string Name() const = 0;
  virtual Value CallStatic(const std::string& method, const std::string& signature, const Args& args) = 0;
  // Reads a static field; an unknown field logs an error and answers null.
  virtual Value GetStatic(const std::string& field, const std::string& signature) = 0;
  // Creates an instance through the constructor with that signature; null when there is none.
  virtual ObjectRef New(const std::string& signature, const Args& args) = 0;
};

// The game's implementation of a Java interface: every call Java makes on the proxy lands here,
// on whatever thread Java made it.
using InterfaceHandler = std::function<Value(const std::string& method, const Args& args)>;

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // The installed bridge, or null when the platform has no Java layer (then the game runs without
  // the plugin SDK, as a build without ads would).
  static JavaBridge* Current();
  // Installs `bridge` (or none); the caller keeps it alive while installed.
  static void SetCurrent(JavaBridge* bridge);

  // Null (and an error in the log) when no such class exists.
  virtual std::shared_ptr<JavaClass> FindClass(const std::string& dottedName) = 0;
  // A Java object implementing `interfaceName` whose calls go to `handler`.
  virtual ObjectRef Implement(const std::string& interfaceName, InterfaceHandler handler) = 0;

  // Called by the Java side from any thread: queue a call of `method` with a text argument on the
  // components of the root scene object called `objectName`.
  void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
  // Main thread: deliver the queued messages. An object that does not exist logs a warning.
  void DeliverMessages();

 protected:
  // Main thread, once per frame, just before the queued messages go out: lets an implementation
  // do its own main-thread work (the desktop stand-in publishes the clock and updates overlays).
  virtual void OnFrame() {}

 private:
  struct Message {
    std::string objectName, method, text;
  };
  std::mutex messagesMutex_;
  std::vector<Message> messages_;
};

// Readers for call results; a value of another kind answers the fallback.
bool AsBool(const Value& v, bool fallback = false);
std::int32_t AsInt(const Value& v, std::int32_t fallback = 0);
float AsFloat(const Value& v, float fallback = 0);
std::string AsString(const Value& v, const std::string& fallback = {});
ObjectRef AsObject(const Value& v);

}  // namespace engine::java
