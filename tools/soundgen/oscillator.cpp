#include "soundgen/oscillator.hpp"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Smooths the jump of a naive wave at phase 0 over one sample on each side, removing most aliasing.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double Oscillator::next(double freq, double sampleRate, double phaseShift) {
  double step = std::fabs(freq) / sampleRate;
  if (step > 0.5) step = 0.5;
  double p = Wrap(phase_ + phaseShift);
  double value = 0.0;
  switch (wave_) {
    case Waveform::Sine:
      value = std::sin(2.0 * std::numbers::pi * p);
      break;
    case Waveform::Saw:
      value = 2.0 * p - 1.0 - PolyBlep(p, step);
      break;
    case Waveform::Square:
      // Centred on zero whatever the duty, so narrow pulses add no offset to the mix.
      value = (p < duty_ ? 1.0 : -1.0) + PolyBlep(p, step) - PolyBlep(Wrap(p + 1.0 - duty_), step) -
              (2.0 * duty_ - 1.0);
      break;
    case Waveform::Triangle:
      value = 1.0 - 4.0 * std::fabs(Wrap(p + 0.25) - 0.5);
      break;
  }
  phase_ = Wrap(phase_ + step);
  return value;
}

}  // namespace soundgen
