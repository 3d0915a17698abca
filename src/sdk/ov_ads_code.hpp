#pragma once
// The result of an ad show request.

#include <cstdint>

namespace Orvek {

enum class OVAdsCode : std::int32_t {
  None = 0,          // nothing attempted, or a banner was shown
  Null = 1,          // no unit has that id
  NoPermission = 2,
  NoReady = 3,
  OK = 4,
  Error = 5,         // ads are not initialised
};

}  // namespace Orvek
