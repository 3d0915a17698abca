/*
 * Maps a record to a JSON object and back under the same member names. Ordered JSON keeps
 * insertion order, so the assignments in to_json fix the member order.
 */
#include "data/collect_data.hpp"

#include "data/record_json.hpp"

void to_json(nlohmann::ordered_json& j, const CollectData& record) {
  j = nlohmann::ordered_json::object();
  j["Id"] = record.Id;
  j["Level"] = record.Level;
  j["IsLock"] = record.IsLock;
  j["IconPath"] = record.IconPath;
}

void from_json(const nlohmann::ordered_json& j, CollectData& record) {
  record_json::RequireObject(j, "CollectData");
  record_json::Read(j, "Id", record.Id);
  record_json::Read(j, "Level", record.Level);
  record_json::Read(j, "IsLock", record.IsLock);
  record_json::Read(j, "IconPath", record.IconPath);
}
