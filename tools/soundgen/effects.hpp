#pragma once
// Whole-track effects. A looping track is treated as endless, so the tail that would ring past
// its end is heard over its start instead, and the loop point stays seamless.

#include <vector>

#include "soundgen/filter.hpp"

namespace soundgen {

struct EchoSpec {
  double delay = 0;     // seconds between repeats; 0 is off
  double feedback = 0;  // level of each repeat relative to the one before
  double mix = 0;       // level of the first repeat
};

struct ReverbSpec {
  double mix = 0;     // 0 is off
  double size = 0.5;  // 0..1, longer tail when larger
  double damp = 0.4;  // 0..1, darker tail when larger
};

// Seconds after the input ends until the effect has died away.
double EchoTail(const EchoSpec& echo);
double ReverbTail(const ReverbSpec& reverb);

// A filter whose cutoff curve runs from the track's start.
void ApplyFilter(std::vector<double>& track, const FilterSpec& filter, double sampleRate,
                 bool looping);
// `channel` decorrelates the reverb of the left and right channels.
void ApplyEcho(std::vector<double>& track, const EchoSpec& echo, double sampleRate, bool looping);
void ApplyReverb(std::vector<double>& track, const ReverbSpec& reverb, double sampleRate,
                 bool looping, int channel);

}  // namespace soundgen
