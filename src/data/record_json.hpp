#pragma once
// Maps table records to and from JSON by field name. A missing or null member leaves the field's
// default; a member of the wrong kind, or a record that is not an object, throws, and the table
// loaders report the whole table as unreadable.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace record_json {

inline void RequireObject(const nlohmann::ordered_json& record, const char* recordName) {
  if (!record.is_object())
    throw std::invalid_argument(std::string(recordName) + " record is not a JSON object: " + record.dump());
}

template <class T>
void Read(const nlohmann::ordered_json& record, const char* name, T& field) {
  const auto it = record.find(name);
  if (it != record.end() && !it->is_null()) it->get_to(field);
}

}  // namespace record_json
