#pragma once
// One-pole and biquad (two-pole) filters whose cutoff may move every sample.

#include "soundgen/curve.hpp"

namespace soundgen {

enum class FilterType { LowPass, HighPass, BandPass, LowPass1, HighPass1 };

struct FilterSpec {
  FilterType type = FilterType::LowPass;
  Curve cutoff{1000.0};  // Hz over time
  double q = 0.707;
};

class Filter {
 public:
  Filter(FilterType type, double sampleRate) : type_(type), sampleRate_(sampleRate) {}

  // Band-pass keeps a peak gain of 1 at the centre; `q` is ignored by the one-pole kinds.
  double process(double x, double cutoff, double q);

 private:
  void design(double cutoff, double q);

  FilterType type_;
  double sampleRate_;
  double cutoff_ = -1.0, q_ = -1.0;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double s1_ = 0, s2_ = 0;  // transposed direct form II state
};

}  // namespace soundgen
