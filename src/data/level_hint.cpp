/*
 * Converts a hint record to a JSON object and back under the same member names.
 */
#include "data/level_hint.hpp"

#include "data/record_json.hpp"

void to_json(nlohmann::ordered_json& j, const LevelHint& record) {
  j = nlohmann::ordered_json::object();
  j["Id"] = record.Id;
  j["Level"] = record.Level;
  j["TipImg"] = record.TipImg;
  j["UnLock"] = record.UnLock;
}

// A member of the wrong kind throws after the fields before it have been set.
void from_json(const nlohmann::ordered_json& j, LevelHint& record) {
  record_json::RequireObject(j, "LevelHint");
  record_json::Read(j, "Id", record.Id);
  record_json::Read(j, "Level", record.Level);
  record_json::Read(j, "TipImg", record.TipImg);
  record_json::Read(j, "UnLock", record.UnLock);
}
