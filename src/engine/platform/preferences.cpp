#include "engine/platform/preferences.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/json_read.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {
using Json = nlohmann::json;

// The shortest decimal that reads back as the same float, so the file says 0.1 and not
// 0.10000000149011612; falls back to the exact value in the rare case the two roundings differ.
double ForStorage(float value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

bool SameValue(const Json& a, const Json& b) {
  const bool sameType = a.type() == b.type() || (a.is_number_integer() && b.is_number_integer());
  return sameType && a == b;
}
}  // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) { Load(); }

void Preferences::Load() {
  if (!fs::Exists(path_)) return;
  const auto text = fs::ReadAllText(path_);  // logs why it cannot be read
  std::string error = "cannot be read";
  if (text) {
    std::optional<Json> parsed = json::Parse<Json>(*text, &error);
    if (parsed && parsed->is_object()) {
      values_ = std::move(*parsed);
      return;
    }
    if (parsed) error = "holds no object";
  }
  // Moved aside rather than overwritten, so a hand edit gone wrong can still be recovered.
  const std::optional<std::string> kept = fs::KeepAside(path_);
  if (kept) {
    LogWarning("preferences file " + path_ + " " + error + "; kept as " + *kept + ", starting empty");
    return;
  }
  LogError("preferences file " + path_ + " " + error + " and cannot be moved aside; not saving over it");
  readOnly_ = true;
}

const Json* Preferences::Find(std::string_view key) const {
  const auto it = values_.find(std::string(key));
  return it == values_.end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const Json* value = Find(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    return number <= std::uint64_t{std::numeric_limits<int>::max()} ? static_cast<int>(number)
                                                                    : defaultValue;
  }
  const auto number = value->get<std::int64_t>();
  const bool fits = number >= std::numeric_limits<int>::min() &&
                    number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const Json* value = Find(key);
  if (!value || !value->is_number_float()) return defaultValue;
  const double number = value->get<double>();
  return std::fabs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number)
                                                                 : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::Store(std::string_view key, Json value) {
  Json& slot = values_[std::string(key)];
  if (SameValue(slot, value)) return;
  slot = std::move(value);
  Save();
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    LogWarning("preference " + std::string(key) + ": refusing a non-finite float");
    return;
  }
  Store(key, ForStorage(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

bool Preferences::Save() const {
  if (readOnly_) return false;  // the file found at start could not be read: left as it is
  // Invalid UTF-8 in a text is written as U+FFFD instead of failing the whole file.
  const std::string text = values_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  return fs::WriteAllText(path_, text);
}

}  // namespace engine
