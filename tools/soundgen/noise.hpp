#pragma once
// Seeded noise: the same seed always gives the same samples, so generated clips are reproducible.

#include <cstdint>

namespace soundgen {

// splitmix64: tiny, fast and good enough for audio and jitter.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t nextBits();
  double uniform();  // [0, 1)
  double bipolar();  // [-1, 1)

 private:
  std::uint64_t state_;
};

enum class NoiseColor { White, Pink, Brown };

class Noise {
 public:
  Noise(NoiseColor color, std::uint64_t seed) : color_(color), random_(seed) {}
  double next();  // roughly within [-1, 1]

 private:
  NoiseColor color_;
  Random random_;
  double b_[7] = {};
};

// Sparse random clicks of random height, `density` of them per second on average: the raw
// material of crackles, sizzles and shattering.
class Crackle {
 public:
  Crackle(double density, double sampleRate, std::uint64_t seed)
      : chance_(density / sampleRate), random_(seed) {}
  double next();

 private:
  double chance_;
  Random random_;
};

}  // namespace soundgen
