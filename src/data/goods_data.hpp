#pragma once
// One inventory item of the shipped "Goods" table. In the inventory's working copy, Num is the
// count held.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct GoodsData {
  int Num = 0;       // pieces one pick-up adds
  int CurLevel = 0;  // the level it belongs to (not copied into working copies)
  std::string IconID;  // identity: the scene object it is picked from; icon UtilPath::goods + IconID
  bool IsUse = false;  // usable on a zone now
  std::vector<std::string> UseTarget;  // names of the use zones that accept it
  bool IsShow = false;
  std::string ShowUrl;
  bool IsCanCombine = false;
  int ComposeNum = 0;                  // pieces needed to combine
  std::vector<std::string> ComposeID;  // IconIDs of the items combined
  std::string CombineItemID;           // IconID of the item this one combines with
  std::string Sound;                   // sound played for the item

  friend bool operator==(const GoodsData&, const GoodsData&) = default;
};

void to_json(nlohmann::ordered_json& j, const GoodsData& record);
void from_json(const nlohmann::ordered_json& j, GoodsData& record);
