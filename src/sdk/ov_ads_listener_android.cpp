/*
 * Turns a call from the Java listener interface into one on the registered C++ listener. Create
 * hands Dispatch to the bridge, and Dispatch fetches the listener on each call, so replacing it
 * needs no new proxy. Argument 0 is read as the ad id, and the two helpers give defaults for
 * absent arguments, so a short list does not stop an event.
 */
#include "sdk/ov_ads_listener_android.hpp"

#include "engine/platform/log.hpp"
#include "sdk/ov_android_utils.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace OVPluginSDK::Android {

namespace java = engine::java;

namespace {

// Java passes texts, but an error reason may come as a number.
std::string TextAt(const java::Args& args, std::size_t i) {
  if (i >= args.size()) return {};
  const java::Value& v = args[i];
  // An integer reason such as 3 becomes the text "3".
  if (const auto* n = std::get_if<std::int32_t>(&v)) return std::to_string(*n);
  return java::AsString(v);
}

// The amount may come as a double or an integer: the integer 5 gives 5.0, and a missing argument
// gives 0.
float FloatAt(const java::Args& args, std::size_t i) {
  if (i >= args.size()) return 0;
  if (const auto* d = std::get_if<double>(&args[i])) return static_cast<float>(*d);
  if (const auto* n = std::get_if<std::int32_t>(&args[i])) return static_cast<float>(*n);
  return java::AsFloat(args[i]);
}

}  // namespace

java::ObjectRef OVADSListener::Create(java::JavaBridge& bridge) {
  return bridge.Implement(Utils::OVADSListenerClassName, &OVADSListener::Dispatch);
}

// Methods are matched by their exact name; one not listed here is only logged as a warning.
java::Value OVADSListener::Dispatch(const std::string& method, const java::Args& args) {
  Orvek::IOVADSListener* listener = OVPluginSDKMgr::ADSListener();
  if (!listener) return {};  // nobody to tell: the event is dropped
  const std::string id = TextAt(args, 0);
  if (method == "onAdLoaded") listener->onAdLoaded(id);
  else if (method == "onAdFailedToLoad") listener->onAdFailedToLoad(id, TextAt(args, 1));
  else if (method == "onAdStarted") listener->onAdStarted(id);
  else if (method == "onAdOpened") listener->onAdOpened(id);
  else if (method == "onAdClosed") listener->onAdClosed(id);
  else if (method == "onAdLeftApplication") listener->onAdLeftApplication(id);
  else if (method == "onAdRewarded") listener->onAdRewarded(id, TextAt(args, 1), FloatAt(args, 2));
  else if (method == "onAdCompleted") listener->onAdCompleted(id);
  else engine::LogWarning("OVADSListener: unknown method " + method);
  return {};
}

}  // namespace OVPluginSDK::Android
