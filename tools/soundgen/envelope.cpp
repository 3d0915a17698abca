#include "soundgen/envelope.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Falls from 1 to exactly 0 over x in [0, 1] with an exponential shape, as struck or
// released things die away, yet without a step at the end.
double Fall(double x) {
  constexpr double k = 5.0;
  x = std::clamp(x, 0.0, 1.0);
  return (std::exp(-k * x) - std::exp(-k)) / (1.0 - std::exp(-k));
}

double HeldLevel(const Adsr& env, double t) {
  if (t < env.attack) return t / env.attack;
  double x = env.decay > 0 ? (t - env.attack) / env.decay : 1.0;
  return env.sustain + (1.0 - env.sustain) * Fall(x);
}

}  // namespace

double AdsrLength(const Adsr& env, double hold) { return std::max(hold, env.attack + env.decay) + env.release; }

double AdsrLevel(const Adsr& env, double t, double hold) {
  if (t < 0) return 0.0;
  hold = std::max(hold, env.attack + env.decay);
  if (t < hold) return HeldLevel(env, t);
  if (env.release <= 0) return 0.0;
  return HeldLevel(env, hold) * Fall((t - hold) / env.release);
}

}  // namespace soundgen
