#pragma once
// One collectable ending, as kept in "Collect.json". Its picture is UtilPath::collect + IconPath.

#include <string>

#include <nlohmann/json_fwd.hpp>

struct CollectData {
  int Id = 0;
  int Level = 0;       // the level in which it is collected
  bool IsLock = true;  // not yet collected
  std::string IconPath;

  friend bool operator==(const CollectData&, const CollectData&) = default;
};

// Members in field order.
void to_json(nlohmann::ordered_json& j, const CollectData& record);
void from_json(const nlohmann::ordered_json& j, CollectData& record);
