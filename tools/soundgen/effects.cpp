/*
 * Applies filter, echo and reverb in place to a track of samples. Each Apply function builds fresh
 * state and hands Run a lambda that turns one input sample into one output sample. For a looping
 * track Run first charges that state with the track's end. EchoTail and ReverbTail estimate how
 * long an effect rings, and echo and reverb use them as their warm-up lengths.
 */
#include "soundgen/effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace soundgen {
namespace {

// Runs a stateful effect over the track. When looping, the effect first hears the `warmup`
// samples that precede the start in the endless loop, so its state at the first sample
// matches the state it has after the last one.
template <class Step>
void Run(std::vector<double>& track, bool looping, std::size_t warmup, Step&& step) {
  std::size_t n = track.size();
  if (n == 0) return;
  if (looping) {
    // Chosen so that the warm-up ends on the last sample: with n = 100 and warmup = 250, begin is
    // 50 and the 250th step reads index 99. The results are dropped, so the real pass still starts
    // from unprocessed samples.
    std::size_t begin = (n - warmup % n) % n;
    for (std::size_t i = 0; i < warmup; ++i) step(track[(begin + i) % n]);
  }
  for (double& s : track) s = step(s);
}

class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : buffer_(length > 0 ? length : 1, 0.0) {}
  // Read this before push(), which overwrites the same slot.
  double front() const { return buffer_[pos_]; }
  void push(double x) {
    buffer_[pos_] = x;
    pos_ = (pos_ + 1) % buffer_.size();
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
};

// Freeverb's tunings at 44.1 kHz: mutually prime lengths keep the echoes from lining up.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

double CombFeedback(const ReverbSpec& r) { return 0.7 + 0.28 * r.size; }

}  // namespace

double EchoTail(const EchoSpec& echo) {
  if (echo.delay <= 0 || echo.mix <= 0) return 0;
  if (echo.feedback <= 0) return echo.delay;
  // Solves mix * feedback^(k - 1) = 1e-4 for k: mix 0.5 and feedback 0.5 give about 13.3 delays.
  // The cap of 0.95 must match the one in ApplyEcho.
  double repeats = 1.0 + std::log(1e-4 / echo.mix) / std::log(std::min(echo.feedback, 0.95));
  return echo.delay * std::max(repeats, 1.0);
}

double ReverbTail(const ReverbSpec& reverb) {
  if (reverb.mix <= 0) return 0;
  double longest = (kCombs.back() + kStereoSpread) / 44100.0;
  // Counts the trips round the longest comb until the sound is down to a ten-thousandth: size 0.5
  // gives feedback 0.84 and about 1.96 seconds.
  return -4.0 * longest / std::log10(CombFeedback(reverb));
}

void ApplyFilter(std::vector<double>& track, const FilterSpec& filterSpec, double sampleRate,
                 bool looping) {
  Filter filter(filterSpec.type, sampleRate);
  std::size_t i = 0;
  auto warmup = static_cast<std::size_t>(0.5 * sampleRate);
  std::size_t n = track.size();
  // Must equal the begin that Run computes, so that t is back at 0 when the real pass starts.
  std::size_t begin = looping && n > 0 ? (n - warmup % n) % n : 0;
  Run(track, looping, warmup, [&](double x) {
    // The warm-up replays the loop's end, so the cutoff follows the same positions.
    double t = static_cast<double>((begin + i++) % (n > 0 ? n : 1)) / sampleRate;
    return filter.process(x, filterSpec.cutoff.atExp(t), filterSpec.q);
  });
}

void ApplyEcho(std::vector<double>& track, const EchoSpec& echo, double sampleRate, bool looping) {
  if (echo.delay <= 0 || echo.mix <= 0) return;
  DelayLine line(static_cast<std::size_t>(std::lround(echo.delay * sampleRate)));
  double feedback = std::min(echo.feedback, 0.95);
  auto warmup = static_cast<std::size_t>(EchoTail(echo) * sampleRate);
  Run(track, looping, warmup, [&](double x) {
    double repeat = line.front();
    line.push(x + feedback * repeat);
    return x + echo.mix * repeat;
  });
}

void ApplyReverb(std::vector<double>& track, const ReverbSpec& reverb, double sampleRate,
                 bool looping, int channel) {
  if (reverb.mix <= 0) return;
  double scale = sampleRate / 44100.0;
  int spread = channel * kStereoSpread;
  struct Comb {
    DelayLine line;
    double store = 0;
  };
  std::vector<Comb> combs;
  for (int length : kCombs) combs.push_back({DelayLine(std::lround((length + spread) * scale)), 0});
  std::vector<DelayLine> allPasses;
  for (int length : kAllPasses) allPasses.emplace_back(std::lround((length + spread) * scale));

  double feedback = CombFeedback(reverb);
  double damp = reverb.damp * 0.4;
  auto warmup = static_cast<std::size_t>(ReverbTail(reverb) * sampleRate);
  Run(track, looping, warmup, [&](double x) {
    double input = x * 0.015;
    double wet = 0;
    for (Comb& c : combs) {
      double out = c.line.front();
      // A one-pole low-pass inside the loop, so high frequencies lose more than low ones on each
      // trip.
      c.store = out * (1.0 - damp) + c.store * damp;
      c.line.push(input + c.store * feedback);
      wet += out;
    }
    for (DelayLine& a : allPasses) {
      double buffered = a.front();
      // Needs wet as it was before the next line replaces it.
      a.push(wet + buffered * 0.5);
      wet = buffered - wet;
    }
    return x + reverb.mix * 3.0 * wet;
  });
}

}  // namespace soundgen
