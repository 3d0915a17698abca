#pragma once
// A component a channel row adds (type 0) that takes the row's extra values.

#include <map>
#include <string>

namespace OVChannel {

class IChannelLink {
 public:
  virtual ~IChannelLink() = default;
  virtual void ChannelLink(const std::map<std::string, std::string>& obj) = 0;
};

}  // namespace OVChannel
