#pragma once
// Progress of one level, as kept in "Level.json".

#include <string>

#include <nlohmann/json_fwd.hpp>

struct LevelData {
  static constexpr int kMaxId = 9999;  // a read id is 1 … kMaxId, so "the level after" fits an int

  int id = 0;           // level number, 1 … 50
  bool unLock = false;  // passed
  bool hint = false;    // hint picture unlocked
  bool answer = false;  // answer unlocked

  // "Id: 3, unLock: True, hint: False,answer:False"
  std::string ToString() const;
  friend bool operator==(const LevelData&, const LevelData&) = default;
};

// Members in field order.
void to_json(nlohmann::ordered_json& j, const LevelData& record);
void from_json(const nlohmann::ordered_json& j, LevelData& record);
