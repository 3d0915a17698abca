#include "engine/anim/clip_events.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A stall cannot be longer than a third of a second, but a tiny looping clip could still wrap
// many times in one step: its events fire for at most this many loops.
constexpr long kMaxLoopsPerStep = 64;
}  // namespace

void CollectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                   std::vector<const AnimEvent*>& out) {
  if (clip.events.empty() || to < from) return;
  const double low = includeFrom ? from - kAnimTimeSlack : from + kAnimTimeSlack;
  const double high = to + kAnimTimeSlack;
  if (!clip.loops()) {
    for (const AnimEvent& e : clip.events)
      if (e.time > low && e.time <= high) out.push_back(&e);
    return;
  }
  const long first = std::max(0L, static_cast<long>(std::floor(low / clip.length)));
  const long last = std::min(static_cast<long>(std::floor(high / clip.length)), first + kMaxLoopsPerStep);
  for (long loop = first; loop <= last; ++loop) {
    const double start = static_cast<double>(loop) * clip.length;
    for (const AnimEvent& e : clip.events)
      if (start + e.time > low && start + e.time <= high) out.push_back(&e);
  }
}

}  // namespace engine
