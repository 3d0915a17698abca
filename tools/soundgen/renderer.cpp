/*
 * Builds the clip in double precision and converts to float at the very end. Each voice is
 * expanded into triggers, and these must exist before the frame count can be settled from their
 * times. Every trigger is synthesised into its own buffer and added to its voice's track, which
 * gets the voice's echo and is panned into the mix. The clip-wide effects, trimming, fades and
 * peak scaling then work on the finished mix, in that order.
 */
#include "soundgen/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "soundgen/noise.hpp"
#include "soundgen/oscillator.hpp"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kMaxSeconds = 60.0;

// One sounding of a voice: a note, a pattern step or a repeat of either.
struct Trigger {
  // Jitter can push this below zero; AddNote copes with that.
  double time = 0;  // seconds into the clip
  double hold = 0;  // seconds before release
  double pitch = 1;  // ratio to the voice's own pitch curve
  double gain = 1;
  std::uint64_t seed = 0;
};

// Works in two stages: one base trigger per note, or a single one for a voice without notes, then
// the repeats of each. Three notes with a count of 2 give six triggers, grouped by note.
std::vector<Trigger> Triggers(const Voice& voice, const Recipe& recipe) {
  std::vector<Trigger> base;
  if (voice.notes.empty()) {
    base.push_back({voice.start, voice.duration, 1.0, 1.0, 0});
  } else {
    double beat = 60.0 / (voice.bpm > 0 ? voice.bpm : recipe.bpm);
    // A note lands on its pitch where the curve ends, so scoops and sweeps keep their shape.
    double ownPitch = voice.freq.last() > 0 ? voice.freq.last() : 1.0;
    // With a curve ending at 220, a note of 440 gets a ratio of 2, so the whole curve plays an
    // octave higher. Legato stretches the hold but not the spacing of the notes.
    for (const NoteEvent& n : voice.notes)
      base.push_back({voice.start + n.beat * beat, n.beats * beat * voice.legato,
                      n.freq > 0 ? n.freq / ownPitch : 1.0, n.velocity, 0});
  }
  // Time, pitch and gain each draw once per repeat, even when their jitter is zero, so changing
  // one jitter leaves the other two's random values alone.
  Random random(voice.seed ^ 0xA5A5A5A5DEADBEEFull);
  std::vector<Trigger> all;
  const Repeat& r = voice.repeat;
  for (const Trigger& b : base) {
    double offset = 0, interval = r.every, level = 1;
    for (int k = 0; k < std::max(r.count, 1); ++k) {
      Trigger t = b;
      t.time += offset + r.jitter * random.bipolar();
      t.pitch *= std::pow(2.0, r.pitchJitter * random.bipolar() / 12.0);
      t.gain *= level * (1.0 - r.gainJitter * random.uniform());
      // The count runs on across notes, so no two triggers of a voice share a seed and repeated
      // noise does not sound identical.
      t.seed = voice.seed + 0x9E3779B97F4A7C15ull * (all.size() + 1);
      all.push_back(t);
      // The offset grows before the interval is scaled: an interval of 0.2 with accel 0.5 puts the
      // repeats at 0, 0.2, 0.3 and 0.35 seconds.
      offset += interval;
      interval *= r.accel;
      level *= r.fade;
    }
  }
  return all;
}

// Noise sources fall through to Sine because RenderNote constructs an oscillator for every voice,
// even when it goes unused.
Waveform WaveOf(Source s) {
  switch (s) {
    case Source::Square: return Waveform::Square;
    case Source::Saw: return Waveform::Saw;
    case Source::Triangle: return Waveform::Triangle;
    default: return Waveform::Sine;
  }
}

NoiseColor ColorOf(Source s) {
  switch (s) {
    case Source::Pink: return NoiseColor::Pink;
    case Source::Brown: return NoiseColor::Brown;
    default: return NoiseColor::White;
  }
}

bool IsNoise(Source s) {
  return s == Source::White || s == Source::Pink || s == Source::Brown || s == Source::Crackle;
}

// The buffer starts at the note's own time zero; AddNote places it in the clip. Oscillators, noise
// and filters carry state between samples, so the samples must be made in order.
std::vector<double> RenderNote(const Voice& v, const Trigger& tr, double rate) {
  auto length = static_cast<std::size_t>(std::ceil(AdsrLength(v.env, tr.hold) * rate));
  std::vector<double> out(length);
  Oscillator osc(WaveOf(v.source), v.duty);
  Oscillator modulator(Waveform::Sine);
  std::vector<Oscillator> partials(v.harmonics.size(), Oscillator(Waveform::Sine));
  Noise noise(ColorOf(v.source), tr.seed);
  Crackle crackle(v.density, rate, tr.seed);
  std::vector<Filter> formants(v.formants.size(), Filter(FilterType::BandPass, rate));
  std::vector<Filter> filters;
  for (const FilterSpec& f : v.filters) filters.emplace_back(f.type, rate);
  // Dividing by this keeps an input of 1 at 1 whatever the drive; for a drive of 2 it is about
  // 0.964.
  double driveNorm = v.drive > 0 ? std::tanh(v.drive) : 1.0;

  for (std::size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / rate;
    double f = v.freq.atExp(t) * tr.pitch;
    if (v.vibrato.depth > 0) f *= std::pow(2.0, v.vibrato.depth * std::sin(kTwoPi * v.vibrato.rate * t) / 12.0);

    double x;
    if (v.source == Source::Crackle) {
      x = crackle.next();
    } else if (IsNoise(v.source)) {
      x = noise.next();
    } else {
      // The division turns an index in radians into a fraction of a cycle. The modulator follows
      // the swept pitch, so the frequency ratio holds throughout a glide.
      double shift = v.fmRatio > 0 ? v.fmIndex.at(t) * modulator.next(f * v.fmRatio, rate) / kTwoPi : 0.0;
      x = osc.next(f, rate, shift);
      for (std::size_t k = 0; k < partials.size(); ++k)
        x += v.harmonics[k].second * partials[k].next(f * v.harmonics[k].first, rate);
    }
    // Formants run in parallel on the same input and their sum replaces it, while the filters
    // further down run in series.
    if (!formants.empty()) {
      double sum = 0;
      for (std::size_t k = 0; k < formants.size(); ++k)
        sum += v.formants[k].gain * formants[k].process(x, v.formants[k].freq.at(t), v.formants[k].q);
      x = sum;
    }
    if (v.drive > 0) x = std::tanh(v.drive * x) / driveNorm;
    for (std::size_t k = 0; k < filters.size(); ++k)
      x = filters[k].process(x, v.filters[k].cutoff.atExp(t), v.filters[k].q);

    double amp = AdsrLevel(v.env, t, tr.hold) * v.gain * tr.gain;
    // Tremolo only lowers the level: a depth of 0.4 swings between 1 and 0.6, starting at 1.
    if (v.tremolo.depth > 0) amp *= 1.0 - v.tremolo.depth * 0.5 * (1.0 - std::cos(kTwoPi * v.tremolo.rate * t));
    out[i] = x * amp;
  }
  return out;
}

// A loop's length comes first, then a fixed duration, and only then the latest end among the
// triggers. Eight loop beats at 120 bpm make 4 seconds, or 176400 frames.
std::size_t ClipFrames(const Recipe& recipe, const std::vector<std::vector<Trigger>>& triggers) {
  double seconds = 0;
  if (recipe.looping()) {
    seconds = recipe.loopBeats * 60.0 / recipe.bpm;
  } else if (recipe.duration > 0) {
    seconds = recipe.duration;
  } else {
    for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
      const Voice& voice = recipe.voices[v];
      for (const Trigger& t : triggers[v])
        seconds = std::max(seconds, t.time + AdsrLength(voice.env, t.hold) + EchoTail(voice.echo));
    }
    seconds += EchoTail(recipe.echo) + ReverbTail(recipe.reverb);
  }
  return static_cast<std::size_t>(std::lround(std::min(seconds, kMaxSeconds) * kSampleRate));
}

void AddNote(std::vector<double>& track, const std::vector<double>& note, double time, bool looping) {
  auto n = static_cast<long long>(track.size());
  if (n == 0) return;
  long long start = std::llround(time * kSampleRate);
  // The remainder of a negative number is negative in C++, hence the second step: with n = 1000, a
  // start of -300 becomes 700.
  if (looping) start = ((start % n) + n) % n;
  for (std::size_t i = 0; i < note.size(); ++i) {
    long long at = start + static_cast<long long>(i);
    if (looping) at %= n;  // the tail rings on over the loop's start
    // A note that begins before the clip loses only its early samples, but once past the end
    // nothing more can land.
    if (at < 0) continue;
    if (at >= n) break;
    track[static_cast<std::size_t>(at)] += note[i];
  }
}

// Cuts what is left after everything has died away (effect tails are estimated generously).
void TrimSilence(std::vector<std::vector<double>>& channels, double peak) {
  std::size_t end = 0;
  // Sharing one end across channels keeps them equally long; the threshold is 80 dB below the
  // peak.
  for (const auto& c : channels)
    for (std::size_t i = c.size(); i > end; --i)
      if (std::fabs(c[i - 1]) > peak * 1e-4) {
        end = i;
        break;
      }
  // Keeps 10 ms after the last audible sample, which leaves room for the 5 ms fade-out.
  end = std::min(end + static_cast<std::size_t>(0.01 * kSampleRate), channels[0].size());
  for (auto& c : channels) c.resize(end);
}

// Ramps 44 samples in and 220 out, so the first and last samples become exactly zero and the clip
// does not click.
void FadeEdges(std::vector<double>& c) {
  std::size_t in = std::min<std::size_t>(c.size(), kSampleRate / 1000);
  std::size_t out = std::min<std::size_t>(c.size(), kSampleRate / 200);
  for (std::size_t i = 0; i < in; ++i) c[i] *= static_cast<double>(i) / in;
  for (std::size_t i = 0; i < out; ++i) c[c.size() - 1 - i] *= static_cast<double>(i) / out;
}

double Peak(const std::vector<std::vector<double>>& channels) {
  double peak = 0;
  for (const auto& c : channels)
    for (double s : c) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace

Audio Render(const Recipe& recipe) {
  const bool looping = recipe.looping();
  const int channelCount = recipe.channels == 2 ? 2 : 1;
  std::vector<std::vector<Trigger>> triggers;
  for (const Voice& v : recipe.voices) triggers.push_back(Triggers(v, recipe));
  const std::size_t frames = ClipFrames(recipe, triggers);

  std::vector<std::vector<double>> mix(channelCount, std::vector<double>(frames, 0.0));
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
    const Voice& voice = recipe.voices[v];
    std::vector<double> track(frames, 0.0);
    for (const Trigger& t : triggers[v]) AddNote(track, RenderNote(voice, t, kSampleRate), t.time, looping);
    ApplyEcho(track, voice.echo, kSampleRate, looping);
    // Equal-power panning: the centre gives both sides a gain of 1, and hard left gives 1.414 and
    // 0. Mono ignores pan.
    double angle = (std::clamp(voice.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    double gains[2] = {std::cos(angle) * std::numbers::sqrt2, std::sin(angle) * std::numbers::sqrt2};
    for (int c = 0; c < channelCount; ++c) {
      double g = channelCount == 1 ? 1.0 : gains[c];
      for (std::size_t i = 0; i < frames; ++i) mix[c][i] += track[i] * g;
    }
  }

  const FilterSpec dcBlocker{FilterType::HighPass1, Curve(15.0), 0.707};
  for (int c = 0; c < channelCount; ++c) {
    for (const FilterSpec& f : recipe.filters) ApplyFilter(mix[c], f, kSampleRate, looping);
    ApplyEcho(mix[c], recipe.echo, kSampleRate, looping);
    ApplyReverb(mix[c], recipe.reverb, kSampleRate, looping, c);
    ApplyFilter(mix[c], dcBlocker, kSampleRate, looping);
  }

  double peak = Peak(mix);
  Audio audio;
  audio.channels = channelCount;
  // Returning here keeps the scaling below from dividing by a zero peak.
  if (peak <= 0) {
    audio.samples.assign(frames * channelCount, 0.0f);
    return audio;
  }
  // Only a measured length is trimmed; loops and fixed durations keep their exact frame count.
  // Loops are not faded either, since their end runs into their start.
  if (!looping && recipe.duration <= 0) TrimSilence(mix, peak);
  if (!looping)
    for (auto& c : mix) FadeEdges(c);

  // The peak is measured again because the fades may have lowered it. One scale for all channels
  // preserves the stereo balance; a peakDb of -6 gives a peak near 0.5.
  double scale = std::pow(10.0, recipe.peakDb / 20.0) / Peak(mix);
  audio.samples.resize(mix[0].size() * channelCount);
  for (std::size_t i = 0; i < mix[0].size(); ++i)
    for (int c = 0; c < channelCount; ++c)
      audio.samples[i * channelCount + c] = static_cast<float>(std::clamp(mix[c][i] * scale, -1.0, 1.0));
  return audio;
}

bool IsSilent(const Audio& audio) {
  return std::all_of(audio.samples.begin(), audio.samples.end(), [](float s) { return s == 0.0f; });
}

}  // namespace soundgen
