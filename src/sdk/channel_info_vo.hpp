#pragma once
// One row of a sales channel's config table, and the table itself keyed by ID.
//
// A channel config is a JSON array of {"ID", "Type", "Info", "Others"} objects. Type 1 swaps
// the marked object for the template at Info; type 0 adds the component class named Info and
// hands it Others; any other type (or none) leaves the object alone.

#include <cstdint>
#include <map>
#include <string>

#include "core/singleton.hpp"

namespace OVChannel {

struct ChannelInfoVo {
  std::int32_t ID = 0;
  std::int32_t Type = -1;
  std::string Info;
  std::map<std::string, std::string> Others;

  std::int32_t GetKey1() const { return ID; }
};

class ChannelInfoVoCfgMgr : public Orvek::OVSingleton<ChannelInfoVoCfgMgr> {
 public:
  // Replaces the table with the rows of `text`. Empty or malformed text is logged and leaves the
  // table empty; of two rows with one ID the first stays.
  void Init(const std::string& text);
  // The row with `id`, or nullptr.
  const ChannelInfoVo* GetConfig(std::int32_t id) const;
  std::size_t Count() const { return rows_.size(); }

 private:
  friend class Orvek::OVSingleton<ChannelInfoVoCfgMgr>;
  ChannelInfoVoCfgMgr() = default;
  std::map<std::int32_t, ChannelInfoVo> rows_;
};

}  // namespace OVChannel
