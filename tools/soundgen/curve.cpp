/*
 * Evaluates a breakpoint curve at a given time; at() and atExp() share the search in sample() and
 * differ only in how they blend the two neighbouring points.
 */
#include "soundgen/curve.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {
  if (points_.empty()) points_.push_back({0.0, 0.0});
}

template <class Blend>
double Curve::sample(double t, Blend blend) const {
  if (t <= points_.front().first) return points_.front().second;
  if (t >= points_.back().first) return points_.back().second;
  auto next = std::upper_bound(points_.begin(), points_.end(), t,
                               [](double time, const Point& p) { return time < p.first; });
  // The two returns above leave t strictly inside the curve, so next is neither begin nor end and
  // next - 1 exists.
  auto prev = next - 1;
  double span = next->first - prev->first;
  double x = span > 0 ? (t - prev->first) / span : 1.0;
  return blend(prev->second, next->second, x);
}

double Curve::at(double t) const {
  return sample(t, [](double a, double b, double x) { return a + (b - a) * x; });
}

double Curve::atExp(double t) const {
  return sample(t, [](double a, double b, double x) {
    if (a <= 0 || b <= 0) return a + (b - a) * x;
    // Halfway from 100 to 400 gives 200, not 250.
    return a * std::pow(b / a, x);
  });
}

}  // namespace soundgen
