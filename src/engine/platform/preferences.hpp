#pragma once
// Key-value store for settings and small progress flags, kept in one JSON object on disk.
// Each value keeps its type (integer, float or text); asking for a value under another type
// answers the default. Every change is written through at once with an atomic write, so a crash
// right after a Set* never loses it. Main thread only.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Preferences {
 public:
  // Loads the file if it exists. A file that is not a JSON object is set aside as
  // "<path>.corrupt" with a warning, and the store starts empty.
  explicit Preferences(std::string path);

  bool HasKey(std::string_view key) const;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Each saves at once (nothing is written when the value is already there).
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  // NaN and infinities are refused
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Writes the store out; false (logged) when the file could not be written.
  bool Save() const;

  const std::string& path() const { return path_; }

 private:
  void Load();
  void Store(std::string_view key, nlohmann::json value);
  const nlohmann::json* Find(std::string_view key) const;

  std::string path_;
  nlohmann::json values_ = nlohmann::json::object();
  bool readOnly_ = false;  // an unreadable file that could not be moved aside
};

}  // namespace engine
