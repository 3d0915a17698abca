#include "soundgen/noise.hpp"

namespace soundgen {

std::uint64_t Random::nextBits() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::uniform() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

double Random::bipolar() { return uniform() * 2.0 - 1.0; }

double Noise::next() {
  double white = random_.bipolar();
  switch (color_) {
    case NoiseColor::White:
      return white;
    case NoiseColor::Pink: {
      // Paul Kellett's filter bank: -3 dB per octave within about 0.05 dB above 10 Hz.
      b_[0] = 0.99886 * b_[0] + white * 0.0555179;
      b_[1] = 0.99332 * b_[1] + white * 0.0750759;
      b_[2] = 0.96900 * b_[2] + white * 0.1538520;
      b_[3] = 0.86650 * b_[3] + white * 0.3104856;
      b_[4] = 0.55000 * b_[4] + white * 0.5329522;
      b_[5] = -0.7616 * b_[5] - white * 0.0168980;
      double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + white * 0.5362;
      b_[6] = white * 0.115926;
      return pink * 0.11;
    }
    case NoiseColor::Brown:
      // Leaky integration: -6 dB per octave without wandering off to a DC offset.
      b_[0] = (b_[0] + 0.02 * white) / 1.02;
      return b_[0] * 3.5;
  }
  return white;
}

double Crackle::next() {
  if (random_.uniform() >= chance_) return 0.0;
  return random_.bipolar();
}

}  // namespace soundgen
