#pragma once
// The frame every config table manager's Init shares: the refusals with their log lines, and the
// table text read as a JSON array of records (each record's members mapped to its fields by name,
// through the record's from_json).

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/singleton.hpp"
#include "engine/core/json_read.hpp"
#include "engine/platform/log.hpp"

namespace Orvek::cfg_table {

// The lines are written as they stand, placeholders unfilled.
inline constexpr const char* kTextIsNull = "[ERROR] Failed to init TabManager:{0}, text is null";
inline constexpr const char* kAlreadyInited = "[ERROR] Failed to init TabManager:{0}, already inited";
inline constexpr const char* kMultiKey = "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}";
inline constexpr const char* kMultiKey2 = "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}";

// False (logged) when there is no text or the table is loaded already.
inline bool MayInit(const std::optional<std::string>& text, bool holdsEntries) {
  if (!text) {
    engine::LogError(kTextIsNull);
    return false;
  }
  if (holdsEntries) {
    engine::LogError(kAlreadyInited);
    return false;
  }
  return true;
}

// The records of `text` in file order; nothing (logged, naming the manager) when the text is not
// a JSON array or a record does not fit its class.
template <class TItem>
std::optional<std::vector<TItem>> ParseRecords(const std::string& text, const std::type_info& manager) {
  const std::string name = SingletonTypeName(manager);
  // Through the game's one reader of outside JSON, which refuses nesting too deep to read safely.
  const nlohmann::json rows = engine::json::Parse<nlohmann::json>(text).value_or(nlohmann::json());
  if (!rows.is_array()) {
    engine::LogError(name + ": the table text is not a JSON array of records; the table stays empty");
    return std::nullopt;
  }
  std::vector<TItem> records;
  records.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      records.push_back(rows[i].get<TItem>());
    } catch (const std::exception& e) {
      engine::LogError(name + ": record " + std::to_string(i) + " cannot be read (" + e.what() +
                       "); the table stays empty");
      return std::nullopt;
    }
  }
  return records;
}

}  // namespace Orvek::cfg_table
