#pragma once
// One row of a sales channel's config table, and the table itself keyed by ID.
//
// A channel config is a JSON array of {"ID", "Type", "Info", "Others"} objects. Type 1 swaps
// the marked object for the template at Info; type 0 adds the component class named Info and
// hands it Others; any other type (or none) leaves the object alone.

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/cfg_1key_mgr_template.hpp"
#include "data/tab_item.hpp"

namespace OVChannel {

struct ChannelInfoVo : Orvek::ITabItemWith1Key<std::int32_t> {
  std::int32_t ID = 0;
  std::int32_t Type = -1;
  std::string Info;
  std::map<std::string, std::string> Others;

  std::int32_t GetKey1() const override { return ID; }
};

// Numbers may also be written as text in hand-edited tables; a row without a numeric ID, or one
// that is not an object, does not read.
void from_json(const nlohmann::json& row, ChannelInfoVo& vo);

class ChannelInfoVoCfgMgr : public Orvek::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, std::int32_t, ChannelInfoVo> {
 private:
  friend class Orvek::OVSingleton<ChannelInfoVoCfgMgr>;
  ChannelInfoVoCfgMgr() = default;
};

}  // namespace OVChannel
