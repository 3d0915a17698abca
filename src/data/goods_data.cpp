/*
 * Converts an item record to a JSON object and back under the same member names in both
 * directions, so a name changed on one side only would be passed over on reading and leave that
 * field as it was.
 */
#include "data/goods_data.hpp"

#include "data/record_json.hpp"

void to_json(nlohmann::ordered_json& j, const GoodsData& record) {
  j = nlohmann::ordered_json::object();
  j["Num"] = record.Num;
  j["CurLevel"] = record.CurLevel;
  j["IconID"] = record.IconID;
  j["IsUse"] = record.IsUse;
  j["UseTarget"] = record.UseTarget;
  j["IsShow"] = record.IsShow;
  j["ShowUrl"] = record.ShowUrl;
  j["IsCanCombine"] = record.IsCanCombine;
  j["ComposeNum"] = record.ComposeNum;
  j["ComposeID"] = record.ComposeID;
  j["CombineItemID"] = record.CombineItemID;
  j["Sound"] = record.Sound;
}

// Fields are filled one after another, so a member of the wrong kind throws when the fields before
// it are already overwritten.
void from_json(const nlohmann::ordered_json& j, GoodsData& record) {
  record_json::RequireObject(j, "GoodsData");
  record_json::Read(j, "Num", record.Num);
  record_json::Read(j, "CurLevel", record.CurLevel);
  record_json::Read(j, "IconID", record.IconID);
  record_json::Read(j, "IsUse", record.IsUse);
  record_json::Read(j, "UseTarget", record.UseTarget);
  record_json::Read(j, "IsShow", record.IsShow);
  record_json::Read(j, "ShowUrl", record.ShowUrl);
  record_json::Read(j, "IsCanCombine", record.IsCanCombine);
  record_json::Read(j, "ComposeNum", record.ComposeNum);
  record_json::Read(j, "ComposeID", record.ComposeID);
  record_json::Read(j, "CombineItemID", record.CombineItemID);
  record_json::Read(j, "Sound", record.Sound);
}
