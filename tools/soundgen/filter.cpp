/*
 * Computes filter coefficients for a cutoff and runs samples through them one at a time. process()
 * calls design() when the cutoff or q has changed enough. The state in s1_ and s2_ carries over
 * such a change, so a moving cutoff does not restart the filter.
 */
#include "soundgen/filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void Filter::design(double cutoff, double q) {
  // Keeps the cutoff as asked, not the clamped one, because process() compares the next request
  // with it.
  cutoff_ = cutoff;
  q_ = q;
  double f = std::clamp(cutoff, 10.0, 0.45 * sampleRate_);
  double w = 2.0 * std::numbers::pi * f / sampleRate_;
  if (type_ == FilterType::LowPass1 || type_ == FilterType::HighPass1) {
    double p = std::exp(-w);
    a1_ = -p;
    a2_ = b2_ = 0;
    if (type_ == FilterType::LowPass1) {
      b0_ = 1.0 - p;
      b1_ = 0;
    } else {
      b0_ = (1.0 + p) / 2.0;
      b1_ = -b0_;
    }
    return;
  }
  // Audio EQ cookbook coefficients.
  double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  double c = std::cos(w);
  double a0 = 1.0 + alpha;
  switch (type_) {
    case FilterType::LowPass:
      b0_ = b2_ = (1.0 - c) / 2.0;
      b1_ = 1.0 - c;
      break;
    case FilterType::HighPass:
      b0_ = b2_ = (1.0 + c) / 2.0;
      b1_ = -(1.0 + c);
      break;
    default:
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * c / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Filter::process(double x, double cutoff, double q) {
  // Redesigning costs a sine and a cosine; skip it while the cutoff barely moves.
  if (std::fabs(cutoff - cutoff_) > 0.002 * cutoff_ || q != q_) design(cutoff, q);
  double y = b0_ * x + s1_;
  // Needs the old s2_, so it must come before the next line.
  s1_ = b1_ * x - a1_ * y + s2_;
  s2_ = b2_ * x - a2_ * y;
  return y;
}

}  // namespace soundgen
