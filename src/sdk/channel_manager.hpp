#pragma once
// Applies the running sales channel's config rows to the objects marked with a ChannelLink.

#include <cstdint>
#include <string>

#include "core/singleton.hpp"
#include "engine/core/game_object.hpp"

namespace OVChannel {

class ChannelManager : public Orvek::OVSingleton<ChannelManager> {
 public:
  // The channel this copy was published through, as the plugin SDK reports it; "" picks the
  // default config. Without the SDK, the name set once at start-up (SetChannelName).
  static std::string ChannelName();
  static void SetChannelName(std::string name) { channelName_ = std::move(name); }

  // Fills the channel table from the text asset at `channelCfgPath` (e.g. "Config/ChannelVivoCfg").
  void Init(const std::string& channelCfgPath);
  // Applies row `id` to `data`: type 1 puts the row's template in its place, type 0 adds the
  // row's component. Without a row, or when the template or class is missing, `data` stays.
  void ApplyLink(std::int32_t id, engine::GameObject* data);

 private:
  friend class Orvek::OVSingleton<ChannelManager>;
  ChannelManager() = default;
  static inline std::string channelName_;
};

}  // namespace OVChannel
