#pragma once
// What one generated clip is made of: layered voices, each a source shaped by pitch, envelope
// and filters, played once, repeated, or by a note sequence. README.md describes the JSON form.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "soundgen/curve.hpp"
#include "soundgen/effects.hpp"
#include "soundgen/envelope.hpp"
#include "soundgen/filter.hpp"

namespace soundgen {

enum class Source { Sine, Square, Saw, Triangle, White, Pink, Brown, Crackle };

struct Modulation {
  double rate = 0;   // Hz
  double depth = 0;  // vibrato: semitones either way; tremolo: 0..1 of the level
};

// A resonance of the vocal tract; several in parallel turn a buzz into a vowel.
struct Formant {
  Curve freq;
  double q = 8;
  double gain = 1;
};

// Copies of each note at intervals, with seeded random variation.
struct Repeat {
  int count = 1;
  double every = 0;        // seconds between copies
  double accel = 1;        // each interval is this times the one before
  double fade = 1;         // each copy's level is this times the one before
  double jitter = 0;       // random timing offset, seconds either way
  double pitchJitter = 0;  // random pitch offset, semitones either way
  double gainJitter = 0;   // random level change, 0..1
};

// One note of a sequence or a step of a pattern; `freq` 0 keeps the voice's own pitch.
struct NoteEvent {
  double beat = 0;
  double beats = 1;
  double freq = 0;
  double velocity = 1;
};

struct Voice {
  Source source = Source::Sine;
  double duty = 0.5;      // square: fraction of the cycle spent high
  double density = 300;   // crackle: clicks per second
  Curve freq{440.0};      // Hz over time; a note transposes the curve to end on its pitch
  Modulation vibrato, tremolo;
  double fmRatio = 0;     // phase modulation by a sine at freq * ratio; 0 is off
  Curve fmIndex{0.0};     // modulation depth over time
  std::vector<std::pair<double, double>> harmonics;  // extra (ratio, level) sine partials
  std::vector<Formant> formants;
  std::vector<FilterSpec> filters;  // in series, after the formants
  double drive = 0;       // tanh saturation amount; 0 is clean
  Adsr env;
  double start = 0;       // seconds
  double duration = 0.2;  // seconds the note is held before its release
  double gain = 1;
  double pan = 0;         // -1 left .. 1 right (stereo clips only)
  Repeat repeat;
  std::vector<NoteEvent> notes;  // empty: one note at `start`
  double bpm = 0;                // beats per minute of `notes`; 0 takes the clip's
  double legato = 1;             // fraction of each note's length that it is held
  EchoSpec echo;
  std::uint64_t seed = 0;
};

struct Recipe {
  std::string name;
  std::string description;
  int channels = 1;
  double duration = 0;  // seconds; 0 ends when the last voice and effect tail have died away
  double peakDb = -1;   // the clip is scaled so its loudest sample sits here
  double bpm = 120;
  double loopBeats = 0;  // > 0: a seamless music loop of exactly this many beats
  std::vector<Voice> voices;
  std::vector<FilterSpec> filters;  // on the mix
  EchoSpec echo;
  ReverbSpec reverb;

  bool looping() const { return loopBeats > 0; }
};

}  // namespace soundgen
