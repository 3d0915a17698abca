/*
 * Connects the engine's Java interface to a real JVM through JNI. Calls to Java go through
 * JniClass and JniObject: the signature is parsed, the arguments are converted by it, the method
 * is looked up, and Invoke runs it and turns the result back into a java::Value. Calls from Java
 * arrive in the registered native functions, which find the live bridge through g_bridge and run
 * the handler that Implement stored. Java exceptions are logged and cleared, and the caller gets
 * an empty value. Local references live in a LocalFrame; whatever must outlast it is copied or
 * made a global reference.
 */
#include "engine/jni/jni_bridge.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
// Written with slashes, the form JNI's FindClass takes.
constexpr const char* kProxyClass = "com/brindlepot/engine/NativeInterfaceProxy";
constexpr const char* kPlayerClass = "com/brindlepot/engine/Player";

// The bridge the natives report to, guarded so a late call from a Java thread finds none
// rather than a bridge being destroyed.
std::mutex g_bridgeMutex;
JniBridge* g_bridge = nullptr;

// Detaches a thread the bridge attached, when the thread ends.
struct Attachment {
  // Stays null on a thread that was attached already, such as one Java made, so such a thread is
  // not detached here.
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment t_attachment;

// Gives the calling thread's JNIEnv, attaching the thread on first use. A JNIEnv belongs to one
// thread and must not be stored for another, so the handles keep the JavaVM and ask again on each
// call. Null means no VM, an unsupported version or a failed attach.
JNIEnv* EnvFor(JavaVM* vm) {
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
  // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**, hence the two forms.
  if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
  t_attachment.vm = vm;
  return env;
}

// Every local reference made inside goes when it ends.
class LocalFrame {
 public:
  // A null env also gives ok() == false, so callers need one test for both failures. The frame
  // matters most on threads attached here: they do not return to Java, which is what would
  // otherwise free their local references.
  explicit LocalFrame(JNIEnv* env) : env_(env) { ok_ = env_ && env_->PushLocalFrame(32) == 0; }
  ~LocalFrame() {
    // Null means no reference is carried out of the frame, so a result must be a copied string or
    // a global reference by now.
    if (ok_) env_->PopLocalFrame(nullptr);
  }
  bool ok() const { return ok_; }

 private:
  JNIEnv* env_;
  bool ok_;
};

std::string Slashed(std::string name) {
  // "java.util.HashMap" becomes "java/util/HashMap".
  std::replace(name.begin(), name.end(), '.', '/');
  return name;
}

std::string ToStdString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  // Copied before the release below, after which `chars` is no longer valid. A null Java string
  // becomes an empty one.
  std::string out = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(text, chars);
  return out;
}

// A pending exception is logged with `what` and cleared; true when there was one.
bool TookException(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return false;
  jthrowable thrown = env->ExceptionOccurred();
  // Must come before the lookups below: JNI does not allow most calls while an exception is
  // pending.
  env->ExceptionClear();
  std::string text = "(no description)";
  if (jclass throwable = env->FindClass("java/lang/Throwable")) {
    jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    if (toString) text = ToStdString(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
  }
  // toString may itself throw, and that second exception must not leak into the caller's next JNI
  // call.
  env->ExceptionClear();
  LogError("java: " + what + " threw " + text);
  return true;
}

// The argument types and the result type of a method signature, "(ILjava/lang/String;)Z".
struct Signature {
  // For "(ILjava/lang/String;)Z" args holds "I" and "Ljava/lang/String;", and result holds "Z".
  std::vector<std::string> args;
  std::string result;
  bool valid = false;
};

// Splits a signature by position. `valid` is set only at the end, so each early return hands back
// a signature that Arguments refuses.
Signature Parse(const std::string& signature) {
  Signature s;
  // The shortest complete signature, "()V", has three characters.
  if (signature.size() < 3 || signature[0] != '(') return s;
  std::size_t i = 1;
  // Reads one type starting at `at` and moves `at` past it. Leading '[' belong to the type, and an
  // 'L' type runs through its ';', so "[Ljava/lang/String;" comes back whole and "[[I" as three
  // characters. An empty result means the text ended too soon.
  auto one = [&](std::size_t& at) -> std::string {
    const std::size_t start = at;
    while (at < signature.size() && signature[at] == '[') ++at;
    if (at >= signature.size()) return {};
    if (signature[at] == 'L') {
      const std::size_t end = signature.find(';', at);
      if (end == std::string::npos) return {};
      at = end + 1;
    } else {
      ++at;
    }
    return signature.substr(start, at - start);
  };
  while (i < signature.size() && signature[i] != ')') {
    std::string type = one(i);
    if (type.empty()) return s;
    s.args.push_back(std::move(type));
  }
  // The text ran out before a ')' was seen.
  if (i >= signature.size()) return s;
  ++i;
  s.result = one(i);
  // Nothing may follow the result type: "()VV" stops at index 3 of 4 and stays invalid.
  s.valid = !s.result.empty() && i == signature.size();
  return s;
}

class JniObject;

// Builds a java.util.HashMap with String keys. Text values go in as String and numbers as
// java.lang.Double, since a Java map holds objects and not primitives. The result is a local
// reference that belongs to the caller's frame.
jobject NewHashMap(JNIEnv* env, const java::HashMap& map) {
  jclass mapClass = env->FindClass("java/util/HashMap");
  jclass doubleClass = env->FindClass("java/lang/Double");
  if (!mapClass || !doubleClass) return nullptr;
  jmethodID init = env->GetMethodID(mapClass, "<init>", "(I)V");
  jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  jmethodID boxDouble = env->GetStaticMethodID(doubleClass, "valueOf", "(D)Ljava/lang/Double;");
  jobject out = env->NewObject(mapClass, init, static_cast<jint>(map.size()));
  for (const auto& [key, value] : map) {
    jobject boxed = std::holds_alternative<std::string>(value)
                        ? static_cast<jobject>(env->NewStringUTF(std::get<std::string>(value).c_str()))
                        : env->CallStaticObjectMethod(doubleClass, boxDouble, std::get<double>(value));
    env->CallObjectMethod(out, put, env->NewStringUTF(key.c_str()), boxed);
  }
  return out;
}

jobject ObjectOf(const java::Value& v, JNIEnv* env);

// Converts one argument to the type the signature asks for; the first character decides. Types
// with no case here, such as 'B' or 'S', are refused.
bool ToJava(JNIEnv* env, const java::Value& v, const std::string& type, jvalue& out) {
  switch (type[0]) {
    case 'Z': out.z = java::AsBool(v) ? JNI_TRUE : JNI_FALSE; return true;
    case 'I': out.i = java::AsInt(v, static_cast<std::int32_t>(java::AsFloat(v))); return true;
    case 'J': out.j = java::AsInt(v); return true;
    case 'F': out.f = java::AsFloat(v); return true;
    case 'D':
      // A stored double is passed unchanged, since a trip through float would round it: 0.1 would
      // arrive as about 0.10000000149.
      out.d = std::holds_alternative<double>(v) ? std::get<double>(v) : static_cast<double>(java::AsFloat(v));
      return true;
    case 'L':
    case '[': out.l = ObjectOf(v, env); return true;
    default: return false;
  }
}

// The game's handle of a Java object: a global reference, released with the handle.
class JniObject : public java::JavaObject {
 public:
  // The local reference dies with the caller's frame and is bound to one thread; the global one is
  // neither.
  JniObject(JavaVM* vm, JNIEnv* env, jobject local) : vm_(vm), ref_(env->NewGlobalRef(local)) {}
  ~JniObject() override {
    // The last handle may be dropped on any thread, so the env is fetched here, attaching the
    // thread if needed.
    if (JNIEnv* env = EnvFor(vm_)) env->DeleteGlobalRef(ref_);
  }
  jobject ref() const { return ref_; }

  std::string ClassName() const override {
    JNIEnv* env = EnvFor(vm_);
    LocalFrame frame(env);
    if (!frame.ok()) return {};
    // Class.getName is called on the object's run-time class, so the answer may be a subclass of
    // the type the Java method declares.
    jclass cls = env->GetObjectClass(ref_);
    jmethodID getName = env->GetMethodID(env->FindClass("java/lang/Class"), "getName", "()Ljava/lang/String;");
    return ToStdString(env, static_cast<jstring>(env->CallObjectMethod(cls, getName)));
  }

  java::Value Call(const std::string& method, const std::string& signature, const java::Args& args) override;

 private:
  JavaVM* vm_;
  jobject ref_;
};

// Gives the Java object for a value: a new String, the reference held by a JniObject, or a new
// HashMap. Other kinds become null. The reference of a JniObject stays owned by its handle, so
// callers must not delete it.
jobject ObjectOf(const java::Value& v, JNIEnv* env) {
  if (const auto* s = std::get_if<std::string>(&v)) return env->NewStringUTF(s->c_str());
  if (const auto* o = std::get_if<java::ObjectRef>(&v)) {
    // Only this bridge's objects hold a jobject. An empty ObjectRef fails the cast too, but passes
    // on as a plain Java null without a log line.
    if (auto* jni = dynamic_cast<JniObject*>(o->get())) return jni->ref();
    if (*o) LogError("java: an object of another bridge cannot go to Java");
    return nullptr;
  }
  if (const auto* m = std::get_if<std::shared_ptr<java::HashMap>>(&v)) return *m ? NewHashMap(env, **m) : nullptr;
  return nullptr;
}

java::Value FromJavaObject(JavaVM* vm, JNIEnv* env, jobject o) {
  if (!o) return {};
  // Strings are copied into the engine's own kind; every other object stays in Java behind a
  // handle. A null object has already become an empty value.
  if (env->IsInstanceOf(o, env->FindClass("java/lang/String"))) return ToStdString(env, static_cast<jstring>(o));
  return java::ObjectRef(std::make_shared<JniObject>(vm, env, o));
}

// Arguments converted by the signature; false (logged) when they do not fit it.
bool Arguments(JNIEnv* env, const std::string& what, const Signature& sig, const java::Args& args,
               std::vector<jvalue>& out) {
  if (!sig.valid) {
    LogError("java: " + what + " needs a JNI signature");
    return false;
  }
  // The counts must match, because JNI reads as many jvalues as the method declares and cannot see
  // how long the array is.
  if (sig.args.size() != args.size()) {
    LogError("java: " + what + " takes " + std::to_string(sig.args.size()) + " arguments, given " +
             std::to_string(args.size()));
    return false;
  }
  out.resize(args.size());
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!ToJava(env, args[i], sig.args[i], out[i])) return false;
  return true;
}

// One call, by the result type; `call` forwards to the JNI Call<Type>Method[A] of the kind.
template <class Calls>
java::Value Invoke(JavaVM* vm, JNIEnv* env, const std::string& what, const std::string& result, Calls&& calls) {
  java::Value out;
  switch (result[0]) {
    case 'V': calls.Void(); break;
    case 'Z': out = calls.Boolean() == JNI_TRUE; break;
    case 'I': out = static_cast<std::int32_t>(calls.Int()); break;
    // A Java long comes back as a double, which is exact for whole numbers up to 2 to the power of
    // 53.
    case 'J': out = static_cast<double>(calls.Long()); break;
    case 'F': out = static_cast<float>(calls.Float()); break;
    case 'D': out = static_cast<double>(calls.Double()); break;
    default: {
      jobject o = calls.Object();
      // FromJavaObject makes further JNI calls, which must not happen while an exception is
      // pending.
      if (!env->ExceptionCheck()) out = FromJavaObject(vm, env, o);
    }
  }
  // After an exception the value read above means nothing, so it is dropped for an empty one.
  if (TookException(env, what)) return {};
  return out;
}

// Together with StaticCalls and StaticFieldReads this offers the one set of methods Invoke
// expects. `a` points into the caller's vector, so that vector must live until the call is over.
struct InstanceCalls {
  JNIEnv* env;
  jobject self;
  jmethodID id;
  const jvalue* a;
  void Void() { env->CallVoidMethodA(self, id, a); }
  jboolean Boolean() { return env->CallBooleanMethodA(self, id, a); }
  jint Int() { return env->CallIntMethodA(self, id, a); }
  jlong Long() { return env->CallLongMethodA(self, id, a); }
  jfloat Float() { return env->CallFloatMethodA(self, id, a); }
  jdouble Double() { return env->CallDoubleMethodA(self, id, a); }
  jobject Object() { return env->CallObjectMethodA(self, id, a); }
};

struct StaticCalls {
  JNIEnv* env;
  jclass cls;
  jmethodID id;
  const jvalue* a;
  void Void() { env->CallStaticVoidMethodA(cls, id, a); }
  jboolean Boolean() { return env->CallStaticBooleanMethodA(cls, id, a); }
  jint Int() { return env->CallStaticIntMethodA(cls, id, a); }
  jlong Long() { return env->CallStaticLongMethodA(cls, id, a); }
  jfloat Float() { return env->CallStaticFloatMethodA(cls, id, a); }
  jdouble Double() { return env->CallStaticDoubleMethodA(cls, id, a); }
  jobject Object() { return env->CallStaticObjectMethodA(cls, id, a); }
};

struct StaticFieldReads {
  JNIEnv* env;
  jclass cls;
  jfieldID id;
  // Only here to satisfy Invoke's switch, as no Java field has type void.
  void Void() {}
  jboolean Boolean() { return env->GetStaticBooleanField(cls, id); }
  jint Int() { return env->GetStaticIntField(cls, id); }
  jlong Long() { return env->GetStaticLongField(cls, id); }
  jfloat Float() { return env->GetStaticFloatField(cls, id); }
  jdouble Double() { return env->GetStaticDoubleField(cls, id); }
  jobject Object() { return env->GetStaticObjectField(cls, id); }
};

// Parses the signature, converts the arguments, finds the method and invokes it, all inside one
// local frame. Each step that fails returns an empty value, so the caller cannot tell a failure
// from a null or void result.
java::Value JniObject::Call(const std::string& method, const std::string& signature, const java::Args& args) {
  JNIEnv* env = EnvFor(vm_);
  LocalFrame frame(env);
  if (!frame.ok()) return {};
  const std::string what = method + signature;
  const Signature sig = Parse(signature);
  std::vector<jvalue> values;
  if (!Arguments(env, what, sig, args, values)) return {};
  // Looked up on the object's run-time class, by name and exact signature including the result
  // type.
  jmethodID id = env->GetMethodID(env->GetObjectClass(ref_), method.c_str(), signature.c_str());
  if (!id) {
    // A failed lookup leaves a NoSuchMethodError pending, which has to be cleared before the next
    // JNI call.
    TookException(env, what);
    return {};
  }
  return Invoke(vm_, env, what, sig.result, InstanceCalls{env, ref_, id, values.data()});
}

// The game's handle of a Java class. Its global reference lets it be used from any thread and
// keeps the class from being unloaded.
class JniClass : public java::JavaClass {
 public:
  JniClass(JavaVM* vm, JNIEnv* env, jclass local, std::string name)
      : vm_(vm), cls_(static_cast<jclass>(env->NewGlobalRef(local))), name_(std::move(name)) {}
  ~JniClass() override {
    if (JNIEnv* env = EnvFor(vm_)) env->DeleteGlobalRef(cls_);
  }

  std::string Name() const override { return name_; }

  java::Value CallStatic(const std::string& method, const std::string& signature, const java::Args& args) override {
    JNIEnv* env = EnvFor(vm_);
    LocalFrame frame(env);
    if (!frame.ok()) return {};
    const std::string what = name_ + "." + method + signature;
    const Signature sig = Parse(signature);
    std::vector<jvalue> values;
    if (!Arguments(env, what, sig, args, values)) return {};
    jmethodID id = env->GetStaticMethodID(cls_, method.c_str(), signature.c_str());
    if (!id) {
      TookException(env, what);
      return {};
    }
    return Invoke(vm_, env, what, sig.result, StaticCalls{env, cls_, id, values.data()});
  }

  java::Value GetStatic(const std::string& field, const std::string& signature) override {
    JNIEnv* env = EnvFor(vm_);
    LocalFrame frame(env);
    // The signature must not be empty, because Invoke picks the read by its first character.
    if (!frame.ok() || signature.empty()) return {};
    const std::string what = name_ + "." + field + " " + signature;
    jfieldID id = env->GetStaticFieldID(cls_, field.c_str(), signature.c_str());
    if (!id) {
      TookException(env, what);
      return {};
    }
    return Invoke(vm_, env, what, signature, StaticFieldReads{env, cls_, id});
  }

  // Makes a Java object through the constructor with this signature, whose result type is V as for
  // any constructor in JNI. Null when the arguments do not fit, no such constructor exists or it
  // throws.
  java::ObjectRef New(const std::string& signature, const java::Args& args) override {
    JNIEnv* env = EnvFor(vm_);
    LocalFrame frame(env);
    if (!frame.ok()) return nullptr;
    const std::string what = "new " + name_ + signature;
    const Signature sig = Parse(signature);
    std::vector<jvalue> values;
    if (!Arguments(env, what, sig, args, values)) return nullptr;
    // "<init>" is the name JNI gives to constructors.
    jmethodID init = env->GetMethodID(cls_, "<init>", signature.c_str());
    if (!init) {
      TookException(env, what);
      return nullptr;
    }
    jobject made = env->NewObjectA(cls_, init, values.data());
    if (TookException(env, what) || !made) return nullptr;
    return std::make_shared<JniObject>(vm_, env, made);
  }

 private:
  JavaVM* vm_;
  jclass cls_;
  std::string name_;
};

// An argument Java boxed for the proxy: back to the game's kinds.
java::Value Unbox(JavaVM* vm, JNIEnv* env, jobject o) {
  if (!o) return {};
  if (env->IsInstanceOf(o, env->FindClass("java/lang/Boolean")))
    return env->CallBooleanMethod(o, env->GetMethodID(env->FindClass("java/lang/Boolean"), "booleanValue", "()Z")) ==
           JNI_TRUE;
  if (env->IsInstanceOf(o, env->FindClass("java/lang/Integer")))
    return static_cast<std::int32_t>(
        env->CallIntMethod(o, env->GetMethodID(env->FindClass("java/lang/Integer"), "intValue", "()I")));
  if (env->IsInstanceOf(o, env->FindClass("java/lang/Float")))
    return static_cast<float>(
        env->CallFloatMethod(o, env->GetMethodID(env->FindClass("java/lang/Float"), "floatValue", "()F")));
  if (env->IsInstanceOf(o, env->FindClass("java/lang/Double")))
    return static_cast<double>(
        env->CallDoubleMethod(o, env->GetMethodID(env->FindClass("java/lang/Double"), "doubleValue", "()D")));
  return FromJavaObject(vm, env, o);
}

// The way back for a handler's result: Java expects an object here, so a bool or an int is wrapped
// by valueOf. An empty value becomes null.
jobject Box(JNIEnv* env, const java::Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) {
    jclass cls = env->FindClass("java/lang/Boolean");
    return env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "valueOf", "(Z)Ljava/lang/Boolean;"),
                                       *b ? JNI_TRUE : JNI_FALSE);
  }
  if (const auto* i = std::get_if<std::int32_t>(&v)) {
    jclass cls = env->FindClass("java/lang/Integer");
    return env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "valueOf", "(I)Ljava/lang/Integer;"), *i);
  }
  return ObjectOf(v, env);
}

// NativeInterfaceProxy.invokeNative(handle, method, args): a call of an implemented interface,
// on whichever thread Java made it.
jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
  java::InterfaceHandler handler;
  JavaVM* vm = nullptr;
  {
    std::lock_guard lock(g_bridgeMutex);
    if (!g_bridge) return nullptr;
    // The handler is copied and the lock released before it runs, so a slow handler does not hold
    // up calls from other Java threads, and a handler that calls into Java cannot deadlock on this
    // mutex.
    handler = g_bridge->HandlerFor(handle);
    vm = g_bridge->vm();
  }
  if (!handler) return nullptr;
  java::Args converted;
  const jsize count = args ? env->GetArrayLength(args) : 0;
  for (jsize i = 0; i < count; ++i) {
    jobject element = env->GetObjectArrayElement(args, i);
    converted.push_back(Unbox(vm, env, element));
    // Freed on each round, so the references do not pile up until the native method returns.
    env->DeleteLocalRef(element);
  }
  return Box(env, handler(ToStdString(env, method), converted));
}

// Player.SendMessage(object, method, text): Java's message to a named scene object.
void JNICALL SendMessageNative(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
  // With no current bridge the message is dropped.
  if (java::JavaBridge* bridge = java::JavaBridge::Current())
    bridge->SendMessage(ToStdString(env, object), ToStdString(env, method), ToStdString(env, text));
}

void JNICALL RequestQuitNative(JNIEnv*, jclass) {
  if (AppServices* app = AppServices::Current()) app->RequestQuit();
}

}  // namespace

// Looks up the two Java classes, ties their native methods to the functions above and makes this
// bridge the one those functions find. A failure leaves valid_ false and the reason in error_, so
// the creator must check before using the bridge.
JniBridge::JniBridge(JavaVM* vm) : vm_(vm) {
  JNIEnv* env = Env();
  if (!env) {
    error_ = "no JNIEnv for this thread";
    return;
  }
  LocalFrame frame(env);
  jclass proxy = env->FindClass(kProxyClass);
  jclass player = env->FindClass(kPlayerClass);
  if (!proxy || !player) {
    // A class that is not found leaves an exception pending, and it would upset the next JNI call
    // on this thread.
    env->ExceptionClear();
    error_ = std::string("the bridge's Java classes are missing (") + kProxyClass + ", " + kPlayerClass + ")";
    return;
  }
  const JNINativeMethod proxyNatives[] = {
      {const_cast<char*>("invokeNative"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
       reinterpret_cast<void*>(&InvokeNative)}};
  const JNINativeMethod playerNatives[] = {
      {const_cast<char*>("SendMessage"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&SendMessageNative)},
      {const_cast<char*>("RequestQuit"), const_cast<char*>("()V"), reinterpret_cast<void*>(&RequestQuitNative)}};
  // The numbers 1 and 2 are the lengths of the two tables and must grow with them.
  if (env->RegisterNatives(proxy, proxyNatives, 1) != 0 || env->RegisterNatives(player, playerNatives, 2) != 0) {
    env->ExceptionClear();
    error_ = "cannot register the bridge's native methods";
    return;
  }
  // The class found above is a local reference that ends with this frame, while Implement needs it
  // for as long as the bridge lives.
  proxyClass_ = static_cast<jclass>(env->NewGlobalRef(proxy));
  std::lock_guard lock(g_bridgeMutex);
  // Published last, once all else is in place; a native call arriving earlier finds no bridge and
  // returns null.
  g_bridge = this;
  valid_ = true;
}

JniBridge::~JniBridge() {
  {
    // Withdrawn first: InvokeNative does its handler lookup under this lock, so once it is
    // released no new call can reach the members about to go.
    std::lock_guard lock(g_bridgeMutex);
    // A newer bridge may have taken the place already and must keep it.
    if (g_bridge == this) g_bridge = nullptr;
  }
  if (Current() == this) SetCurrent(nullptr);
  if (proxyClass_)
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(proxyClass_);
}

JavaVM* JniBridge::CreateDesktopVm(const std::string& classPath, const std::vector<std::string>& options,
                                   std::string& error) {
#ifdef __ANDROID__
  (void)classPath;
  (void)options;
  error = "a phone's Java VM is made by the app, not by the game";
  return nullptr;
#else
  // Held for the whole method, so two threads cannot both find no VM and each try to start one.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  // The JVM is loaded only when a run asks for the JNI bridge, so the game starts on a machine
  // without a JDK (an installed copy) and only --bridge jni needs one.
  static void* jvm = dlopen(FK_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
  // The configured library did not load, so the system loader's search path gets a try. The handle
  // is static: a success is kept for the process, and a failure is tried again on the next call.
  if (!jvm) jvm = dlopen("libjvm.so", RTLD_NOW | RTLD_GLOBAL);
  if (!jvm) {
    error = std::string("cannot load the Java VM (") + dlerror() + "); install a JDK (openjdk-17-jdk-headless)";
    return nullptr;
  }
  using GetCreatedVms = jint (*)(JavaVM**, jsize, jsize*);
  using CreateVm = jint (*)(JavaVM**, void**, void*);
  const auto getCreated = reinterpret_cast<GetCreatedVms>(dlsym(jvm, "JNI_GetCreatedJavaVMs"));
  const auto createVm = reinterpret_cast<CreateVm>(dlsym(jvm, "JNI_CreateJavaVM"));
  if (!getCreated || !createVm) {
    error = "the Java VM library has no JNI_CreateJavaVM";
    return nullptr;
  }
  JavaVM* existing = nullptr;
  jsize count = 0;
  // HotSpot allows one VM per process, so a running one is reused. Its class path and options were
  // fixed at its start, and those passed now have no effect.
  if (getCreated(&existing, 1, &count) == JNI_OK && count > 0) return existing;
  // -Xrs makes the JVM leave signals such as SIGINT and SIGTERM to the process, so its own
  // shutdown handlers do not take them over.
  std::vector<std::string> texts = {"-Djava.class.path=" + classPath, "-Xrs", "-Xss1m", "-XX:+UseSerialGC",
                                    "-XX:+DisableAttachMechanism",  // no listener thread for debuggers
                                    "-XX:TieredStopAtLevel=1"};
  texts.insert(texts.end(), options.begin(), options.end());
  std::vector<JavaVMOption> vmOptions(texts.size());
  // These pointers lead into `texts`, which must not change or go away before createVm returns.
  for (std::size_t i = 0; i < texts.size(); ++i) vmOptions[i].optionString = texts[i].data();
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // An option the VM does not know makes the start fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  // The calling thread is attached by this call itself, so t_attachment does not record it and
  // will not detach it.
  const jint made = createVm(&vm, reinterpret_cast<void**>(&env), &args);
  if (made != JNI_OK) {
    error = "cannot start the Java VM (JNI_CreateJavaVM answered " + std::to_string(made) + ")";
    return nullptr;
  }
  return vm;
#endif
}

JNIEnv* JniBridge::Env() { return EnvFor(vm_); }

java::InterfaceHandler JniBridge::HandlerFor(jlong id) {
  std::lock_guard lock(handlersMutex_);
  auto it = handlers_.find(id);
  // Returns a copy, so the caller can run the handler after the lock is gone. An unknown id gives
  // an empty function, which InvokeNative tests for.
  return it == handlers_.end() ? java::InterfaceHandler{} : it->second;
}

std::shared_ptr<java::JavaClass> JniBridge::FindClass(const std::string& dottedName) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  if (!frame.ok()) return nullptr;
  // JNI wants the slashed name, while the handle keeps the dotted one for its log lines.
  jclass cls = env->FindClass(Slashed(dottedName).c_str());
  if (!cls) {
    env->ExceptionClear();
    LogError("java: no class " + dottedName);
    return nullptr;
  }
  return std::make_shared<JniClass>(vm_, env, cls, dottedName);
}

// Stores the handler under a new id and has Java make a proxy object for the interface that
// carries this id. A call on the proxy comes back through InvokeNative, which finds the handler by
// it.
java::ObjectRef JniBridge::Implement(const std::string& interfaceName, java::InterfaceHandler handler) {
  if (!valid_) return nullptr;
  jlong id = 0;
  {
    std::lock_guard lock(handlersMutex_);
    id = nextHandler_++;
    // Stored before the proxy is made, so a call that comes in at once already finds its handler.
    handlers_[id] = std::move(handler);
  }
  JNIEnv* env = Env();
  LocalFrame frame(env);
  if (!frame.ok()) return nullptr;
  jmethodID create = env->GetStaticMethodID(proxyClass_, "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
  if (!create) {
    TookException(env, "NativeInterfaceProxy.create");
    return nullptr;
  }
  jobject proxy = env->CallStaticObjectMethod(proxyClass_, create, env->NewStringUTF(interfaceName.c_str()), id);
  if (TookException(env, "implementing " + interfaceName) || !proxy) return nullptr;
  return std::make_shared<JniObject>(vm_, env, proxy);
}

}  // namespace engine
