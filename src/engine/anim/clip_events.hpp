#pragma once
// Which events of a clip a stretch of playback crosses. Playback time counts from the state's
// start and keeps growing through the loops of a looping clip, whose events repeat every
// `length` seconds. An event is reached kAnimTimeSlack before its time, like a key.

#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

// Appends, in firing order, the events in (from, to], or [from, to] for the first stretch after
// a state starts.
void CollectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                   std::vector<const AnimEvent*>& out);

}  // namespace engine
