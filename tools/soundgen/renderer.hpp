#pragma once
// Turns a recipe into samples: renders every note of every voice, mixes, applies the clip's
// effects, removes DC and scales the peak.

#include <cstddef>
#include <vector>

#include "soundgen/recipe.hpp"

namespace soundgen {

inline constexpr int kSampleRate = 44100;

struct Audio {
  int channels = 1;
  int sampleRate = kSampleRate;
  std::vector<float> samples;  // interleaved, within [-1, 1]

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Deterministic: the same recipe always gives the same samples. A recipe whose voices make no
// sound gives all-zero samples (see IsSilent).
Audio Render(const Recipe& recipe);

bool IsSilent(const Audio& audio);

}  // namespace soundgen
