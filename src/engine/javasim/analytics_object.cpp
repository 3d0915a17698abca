/*
 * Writes the game's analytics events to a local file, one JSON object a line, and provides the
 * hash map the game fills with their parameters. CustomEvent accepts the parameters either as a
 * native map or as a HashMapObject, and ParamsJson turns both into the same JSON.
 */
#include "engine/javasim/analytics_object.hpp"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/log.hpp"

namespace engine::javasim {
namespace {
// Shared by all AnalyticsObjects, since several may append to the same file.
std::mutex g_appendMutex;

nlohmann::ordered_json ParamsJson(const java::HashMap& map) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : map) {
    // A value that is not text has to be a double, or std::get throws; put below widens the other
    // number types to match.
    if (const std::string* s = std::get_if<std::string>(&value)) params[key] = *s;
    else params[key] = std::get<double>(value);
  }
  return params;
}
}  // namespace

AnalyticsObject::AnalyticsObject(std::string logFile, std::function<double()> clock)
    : logFile_(std::move(logFile)), clock_(std::move(clock)) {}

java::Value AnalyticsObject::Call(const std::string& method, const std::string&, const java::Args& args) {
  if (method != "CustomEvent") {
    LogError("analytics: no method " + method + " on " + ClassName());
    return {};
  }
  const std::string* event = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
  if (!event) {
    LogError("analytics: CustomEvent needs the event id first");
    return {};
  }
  nlohmann::ordered_json line;
  line["time"] = clock_ ? clock_() : 0.0;
  line["event"] = *event;
  // Stays null when the map is absent, null or of another type.
  line["params"] = nullptr;
  if (args.size() > 1) {
    if (const auto* map = std::get_if<std::shared_ptr<java::HashMap>>(&args[1]); map && *map) {
      line["params"] = ParamsJson(**map);
    } else if (auto object = std::dynamic_pointer_cast<HashMapObject>(java::AsObject(args[1]))) {
      line["params"] = ParamsJson(object->entries());
    }
  }
  // Taken before the stream is opened, so the stream is destroyed first and its line is flushed
  // before another thread can write.
  std::lock_guard lock(g_appendMutex);
  std::ofstream out(logFile_, std::ios::app);
  out << line.dump() << '\n';
  // A failed open also leaves the stream in a failed state, so this one test covers it too.
  if (!out) LogError("analytics: cannot append to '" + logFile_ + "'");
  return {};
}

java::Value HashMapObject::Call(const std::string& method, const std::string&, const java::Args& args) {
  // size passes no arguments, so a missing key must not be an error here.
  const std::string key = args.empty() ? "" : java::AsString(args[0]);
  if (method == "size") return static_cast<std::int32_t>(map_.size());
  if (method == "get") {
    auto it = map_.find(key);
    // An absent key answers an empty value, with no log.
    if (it == map_.end()) return {};
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return std::get<double>(it->second);
  }
  // Replaces an earlier value and answers nothing. Numbers are stored as doubles, so an int 3
  // comes back from get as 3.0. An unsupported value leaves the old entry in place.
  if (method == "put" && args.size() == 2) {
    const java::Value& v = args[1];
    if (const std::string* s = std::get_if<std::string>(&v)) map_[key] = *s;
    else if (const double* d = std::get_if<double>(&v)) map_[key] = *d;
    else if (const float* f = std::get_if<float>(&v)) map_[key] = static_cast<double>(*f);
    else if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) map_[key] = static_cast<double>(*i);
    else LogWarning("java.util.HashMap: put of '" + key + "' needs a text or a number");
    return {};
  }
  LogError("java.util.HashMap: no method " + method);
  return {};
}

}  // namespace engine::javasim
