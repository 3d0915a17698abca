#pragma once
// A parameter that may change over a voice's lifetime: a constant, or breakpoints (time, value)
// joined by straight lines and held flat before the first and after the last.

#include <utility>
#include <vector>

namespace soundgen {

class Curve {
 public:
  using Point = std::pair<double, double>;  // (seconds from the voice's start, value)

  Curve(double constant = 0.0) : points_{{0.0, constant}} {}  // NOLINT: a number is a curve
  explicit Curve(std::vector<Point> points);                  // points sorted by time, not empty

  double at(double t) const;
  // Interpolates the logarithm, so a frequency glides evenly in pitch; values must be positive.
  double atExp(double t) const;
  double first() const { return points_.front().second; }
  double last() const { return points_.back().second; }
  double lastTime() const { return points_.back().first; }

 private:
  template <class Blend>
  double sample(double t, Blend blend) const;
  std::vector<Point> points_;
};

}  // namespace soundgen
