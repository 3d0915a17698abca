#pragma once
// Maps table records to and from JSON by field name. A missing or null member leaves the field's
// default; a member of the wrong kind, a number out of its field's range, or a record that is not
// an object throws std::invalid_argument naming the member (".id is 1e20, not a whole number …"),
// and the table loaders report the whole table as unreadable with that path.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_read.hpp"

namespace record_json {

inline void RequireObject(const nlohmann::ordered_json& record, const char* recordName) {
  if (!record.is_object())
    throw std::invalid_argument(" is not a " + std::string(recordName) + " object: " + engine::json::Excerpt(record));
}

[[noreturn]] inline void Bad(const char* name, const nlohmann::ordered_json& value, const std::string& wanted) {
  throw std::invalid_argument("." + std::string(name) + " is " + engine::json::Excerpt(value) + ", not " + wanted);
}

inline bool WholeNumberIn(const nlohmann::ordered_json& value, long long min, long long max, long long& out) {
  if (value.is_number_unsigned()) {
    const std::uint64_t number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return false;
    out = static_cast<long long>(number);
  } else if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
  } else {
    return false;  // a float (1e20, 2.5) is no count, id or level number
  }
  return out >= min && out <= max;
}

inline void Read(const nlohmann::ordered_json& record, const char* name, int& field,
                 int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) {
  const auto it = record.find(name);
  if (it == record.end() || it->is_null()) return;
  long long number = 0;
  if (!WholeNumberIn(*it, min, max, number))
    Bad(name, *it, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  field = static_cast<int>(number);
}

inline void Read(const nlohmann::ordered_json& record, const char* name, bool& field) {
  const auto it = record.find(name);
  if (it == record.end() || it->is_null()) return;
  if (!it->is_boolean()) Bad(name, *it, "true or false");
  field = it->get<bool>();
}

inline void Read(const nlohmann::ordered_json& record, const char* name, std::string& field) {
  const auto it = record.find(name);
  if (it == record.end() || it->is_null()) return;
  if (!it->is_string()) Bad(name, *it, "a text");
  field = it->get<std::string>();
}

inline void Read(const nlohmann::ordered_json& record, const char* name, std::vector<std::string>& field) {
  const auto it = record.find(name);
  if (it == record.end() || it->is_null()) return;
  if (!it->is_array()) Bad(name, *it, "an array of texts");
  std::vector<std::string> texts;
  for (const auto& element : *it) {
    if (!element.is_string()) Bad(name, element, "a text (in the array)");
    texts.push_back(element.get<std::string>());
  }
  field = std::move(texts);
}

}  // namespace record_json
