#pragma once
// One hint of the shipped "Tip" table. Its text is the localized text "t" + Id; its picture is
// UtilPath::hint + TipImg.

#include <string>

#include <nlohmann/json_fwd.hpp>

struct LevelHint {
  int Id = 0;
  int Level = 0;
  std::string TipImg;
  bool UnLock = false;  // carried in the table, not read

  friend bool operator==(const LevelHint&, const LevelHint&) = default;
};

void to_json(nlohmann::ordered_json& j, const LevelHint& record);
void from_json(const nlohmann::ordered_json& j, LevelHint& record);
