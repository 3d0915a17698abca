#pragma once
// Band-limited (polyBLEP) periodic waves driven by a frequency that may change every sample.

namespace soundgen {

enum class Waveform { Sine, Square, Saw, Triangle };

class Oscillator {
 public:
  explicit Oscillator(Waveform wave, double duty = 0.5) : wave_(wave), duty_(duty) {}

  // One sample at `freq` Hz; `phaseShift` (in cycles) offsets the read position for phase modulation.
  double next(double freq, double sampleRate, double phaseShift = 0.0);

 private:
  Waveform wave_;
  double duty_;
  double phase_ = 0.0;
};

}  // namespace soundgen
