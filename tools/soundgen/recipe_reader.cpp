/*
 * Turns recipe JSON into Recipe objects and collects readable messages for what is wrong in it.
 * ReadRecipeFile loads the text, ParseRecipes walks the "sounds" list, and ReadRecipe and
 * ReadVoice build each sound through the typed getters of Reader. Those getters throw BadValue on
 * a wrong type or shape, and ParseRecipes catches it per sound, so one bad sound is dropped and
 * the others survive. Unknown keys only add a message. The messages gather in the problems list of
 * the RecipeBook, which Reader holds by reference.
 */
#include "soundgen/recipe_reader.hpp"

#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

using Json = nlohmann::json;

// A value that makes its sound unusable; caught per sound.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Carries the name of the current sound and the shared problem list, so that a getter can name the
// exact spot in its message. checkKeys() reports and goes on; fail() throws and ends the sound.
// Call setSound() before reading a sound, or messages carry the previous name.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  void setSound(const std::string& name) { sound_ = name; }

  // Reports keys of `object` that are not in `known`: most likely typos that would go unheard.
  void checkKeys(const Json& object, const std::string& where, std::initializer_list<const char*> known) const {
    for (const auto& item : object.items()) {
      bool found = false;
      for (const char* k : known) found = found || item.key() == k;
      if (!found) problems_.push_back(prefix() + where + ": unknown key \"" + item.key() + "\" (ignored)");
    }
  }

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw BadValue(prefix() + where + ": " + what);
  }

  std::string prefix() const { return "sound \"" + sound_ + "\": "; }

  const Json& object(const Json& j, const std::string& where) const {
    if (!j.is_object()) fail(where, "expected an object");
    return j;
  }

  double number(const Json& parent, const char* key, double fallback, const std::string& where) const {
    // The test comes first because operator[] on a const object must not be given a missing key. A
    // key that is present but null does not count as missing and fails the type check below.
    if (!parent.contains(key)) return fallback;
    const Json& j = parent[key];
    // where is glued straight onto the key, so callers pass it with its final dot, as in
    // "voices[0].env.".
    if (!j.is_number()) fail(where + key, "expected a number");
    return j.get<double>();
  }

  std::string text(const Json& parent, const char* key, const std::string& where) const {
    if (!parent.contains(key)) return {};
    const Json& j = parent[key];
    if (!j.is_string()) fail(where + key, "expected text");
    return j.get<std::string>();
  }

  // A number, or breakpoints [[seconds, value], ...] in time order.
  Curve curve(const Json& parent, const char* key, Curve fallback, const std::string& where) const {
    if (!parent.contains(key)) return fallback;
    const Json& j = parent[key];
    if (j.is_number()) return Curve(j.get<double>());
    if (!j.is_array() || j.empty()) fail(where + key, "expected a number or a list of [seconds, value]");
    std::vector<Curve::Point> points;
    for (const Json& p : j) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        fail(where + key, "each point must be [seconds, value]");
      double t = p[0].get<double>();
      // Equal times are allowed and make a jump: inside a longer curve, [1, 100] followed by [1,
      // 200] gives 200 at t = 1, because sample() takes the later point.
      if (!points.empty() && t < points.back().first) fail(where + key, "points must be in time order");
      points.push_back({t, p[1].get<double>()});
    }
    return Curve(std::move(points));
  }

 private:
  std::vector<std::string>& problems_;
  std::string sound_;
};

// Maps a recipe word to its enum value or table entry, matching case exactly. A miss lists the
// accepted words, in alphabetical order because names is a std::map, and throws. fail() does not
// return, so the function needs no value at its end.
template <class T>
T Lookup(const Reader& r, const std::map<std::string, T>& names, const std::string& value, const std::string& where) {
  auto it = names.find(value);
  if (it != names.end()) return it->second;
  std::string expected;
  for (const auto& [name, _] : names) expected += (expected.empty() ? "" : ", ") + name;
  r.fail(where, "unknown value \"" + value + "\" (expected one of " + expected + ")");
}

const std::map<std::string, Source> kSources = {
    {"sine", Source::Sine},   {"square", Source::Square}, {"saw", Source::Saw},
    {"triangle", Source::Triangle}, {"white", Source::White}, {"pink", Source::Pink},
    {"brown", Source::Brown}, {"crackle", Source::Crackle}};

const std::map<std::string, FilterType> kFilters = {
    {"lowpass", FilterType::LowPass},   {"highpass", FilterType::HighPass},
    {"bandpass", FilterType::BandPass}, {"lowpass1", FilterType::LowPass1},
    {"highpass1", FilterType::HighPass1}};

// First three formants (Hz) of sung vowels, with their bandwidths and levels.
struct VowelShape {
  std::array<double, 3> freq;
};
const std::map<std::string, VowelShape> kVowels = {
    {"a", {{800, 1150, 2900}}}, {"e", {{400, 1700, 2600}}}, {"i", {{300, 2300, 3000}}},
    {"o", {{450, 800, 2830}}},  {"u", {{325, 700, 2530}}},  {"uh", {{500, 1200, 2600}}},
    {"m", {{250, 1300, 2500}}}};
constexpr std::array<double, 3> kFormantBandwidth = {80, 100, 130};
constexpr std::array<double, 3> kFormantGain = {1.0, 0.5, 0.3};

std::vector<FilterSpec> ReadFilters(const Reader& r, const Json& list, const std::string& where) {
  std::vector<FilterSpec> filters;
  if (!list.is_array()) r.fail(where, "expected a list of filters");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "].";
    const Json& f = r.object(list[i], at);
    r.checkKeys(f, at, {"type", "freq", "q"});
    FilterSpec filterSpec;
    // The type is required: absent text comes back empty and matches no name in kFilters.
    filterSpec.type = Lookup(r, kFilters, r.text(f, "type", at), at + "type");
    filterSpec.cutoff = r.curve(f, "freq", Curve(1000.0), at);
    filterSpec.q = r.number(f, "q", 0.707, at);
    filters.push_back(filterSpec);
  }
  return filters;
}

EchoSpec ReadEcho(const Reader& r, const Json& j, const std::string& where) {
  r.object(j, where);
  r.checkKeys(j, where, {"delay", "feedback", "mix"});
  // The values must stay in the field order of EchoSpec: delay, feedback, mix.
  return {r.number(j, "delay", 0, where + "."), r.number(j, "feedback", 0, where + "."), r.number(j, "mix", 0, where + ".")};
}

Modulation ReadModulation(const Reader& r, const Json& j, const std::string& where) {
  r.object(j, where);
  r.checkKeys(j, where, {"rate", "depth"});
  return {r.number(j, "rate", 0, where + "."), r.number(j, "depth", 0, where + ".")};
}

// "a", or [[seconds, "a"], [seconds, "i"], ...] gliding from vowel to vowel.
std::vector<Formant> ReadVowels(const Reader& r, const Json& j, double scale, const std::string& where) {
  std::vector<std::pair<double, VowelShape>> points;
  if (j.is_string()) {
    points.push_back({0.0, Lookup(r, kVowels, j.get<std::string>(), where)});
  } else if (j.is_array() && !j.empty()) {
    for (const Json& p : j) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_string())
        r.fail(where, "each point must be [seconds, \"vowel\"]");
      points.push_back({p[0].get<double>(), Lookup(r, kVowels, p[1].get<std::string>(), where)});
    }
  } else {
    r.fail(where, "expected a vowel or a list of [seconds, \"vowel\"]");
  }
  std::vector<Formant> formants;
  // Turns the list around: points run over time, while each formant needs its own curve through
  // all of them.
  for (std::size_t k = 0; k < 3; ++k) {
    std::vector<Curve::Point> curve;
    for (const auto& [t, shape] : points) curve.push_back({t, shape.freq[k] * scale});
    // The Q comes from the first vowel and stays fixed while the frequency glides. The scale
    // cancels out: the first formant of "a" has 800 / 80 = 10, and at scale 1.2 still 960 / 96 =
    // 10.
    double centre = points.front().second.freq[k] * scale;
    formants.push_back({Curve(std::move(curve)), centre / (kFormantBandwidth[k] * scale), kFormantGain[k]});
  }
  return formants;
}

// Sequence text: "C4:1 E4:0.5@0.8 C4+E4+G4:2 r:1 | ...": note or chord, length in beats (kept
// from the previous note when left out), optional velocity; "r" rests, "|" marks bars.
std::vector<NoteEvent> ReadNotes(const Reader& r, const std::string& text, const std::string& where, double& length) {
  std::vector<NoteEvent> notes;
  std::istringstream in(text);
  std::string token;
  // beats lives outside the loop so that a note without a length takes the last one given, while
  // velocity returns to 1 for each token. "C4:1 E4:0.5 G4" starts notes at beats 0, 1 and 1.5 and
  // ends with a length of 2.
  double beat = 0, beats = 1;
  while (in >> token) {
    if (token == "|") continue;
    double velocity = 1;
    std::string pitches = token;
    if (auto at = pitches.find('@'); at != std::string::npos) {
      velocity = std::atof(pitches.c_str() + at + 1);
      pitches.resize(at);
    }
    if (auto colon = pitches.find(':'); colon != std::string::npos) {
      beats = std::atof(pitches.c_str() + colon + 1);
      pitches.resize(colon);
    }
    // atof gives 0 for text that is not a number, so "C4:x" is caught here too.
    if (beats <= 0) r.fail(where, "note \"" + token + "\" has no positive length");
    if (pitches != "r") {
      std::istringstream chord(pitches);
      std::string pitch;
      // The notes of a chord share one beat; time moves on only once, after the whole chord.
      while (std::getline(chord, pitch, '+')) {
        double freq = NoteFrequency(pitch);
        if (freq <= 0) r.fail(where, "\"" + pitch + "\" in \"" + token + "\" is not a note name");
        notes.push_back({beat, beats, freq, velocity});
      }
    }
    beat += beats;
  }
  length = beat;
  return notes;
}

// Pattern text: one step per character, "x" or "1".."9" a hit (9 = full), "." a rest.
std::vector<NoteEvent> ReadPattern(const Reader& r, const std::string& text, double step, const std::string& where,
                                   double& length) {
  std::vector<NoteEvent> notes;
  double beat = 0;
  for (char c : text) {
    // Spaces and bars take no time; each other accepted character lasts one step.
    if (c == ' ' || c == '|') continue;
    // With step 0.25, "x..5" puts hits at beats 0 and 0.75 with velocities 1 and 5/9, and the
    // length is 1. The frequency 0 keeps the voice's own pitch.
    if (c == 'x') notes.push_back({beat, step, 0, 1});
    else if (c >= '1' && c <= '9') notes.push_back({beat, step, 0, (c - '0') / 9.0});
    else if (c != '.') r.fail(where, std::string("unexpected '") + c + "' in pattern");
    beat += step;
  }
  length = beat;
  return notes;
}

Voice ReadVoice(const Reader& r, const Json& j, const std::string& where, std::uint64_t seed) {
  r.object(j, where);
  r.checkKeys(j, where, {"wave", "duty", "density", "freq", "vibrato", "tremolo", "fm", "harmonics", "vowel",
                         "formantScale", "formants", "filters", "drive", "env", "start", "duration", "gain", "pan",
                         "repeat", "notes", "pattern", "step", "times", "bpm", "legato", "echo", "seed"});
  std::string at = where + ".";
  Voice v;
  v.source = Lookup(r, kSources, j.contains("wave") ? r.text(j, "wave", at) : "sine", at + "wave");
  v.duty = r.number(j, "duty", v.duty, at);
  v.density = r.number(j, "density", v.density, at);
  v.freq = r.curve(j, "freq", v.freq, at);
  if (j.contains("vibrato")) v.vibrato = ReadModulation(r, j["vibrato"], at + "vibrato");
  if (j.contains("tremolo")) v.tremolo = ReadModulation(r, j["tremolo"], at + "tremolo");
  if (j.contains("fm")) {
    const Json& fm = r.object(j["fm"], at + "fm");
    r.checkKeys(fm, at + "fm", {"ratio", "index"});
    // Giving "fm" at all turns modulation on: ratio and index default to 1 here, while a voice
    // without it has a ratio of 0.
    v.fmRatio = r.number(fm, "ratio", 1, at + "fm.");
    v.fmIndex = r.curve(fm, "index", Curve(1.0), at + "fm.");
  }
  if (j.contains("harmonics")) {
    for (const Json& h : j["harmonics"]) {
      if (!h.is_array() || h.size() != 2 || !h[0].is_number() || !h[1].is_number())
        r.fail(at + "harmonics", "each harmonic must be [ratio, level]");
      v.harmonics.push_back({h[0].get<double>(), h[1].get<double>()});
    }
  }
  if (j.contains("vowel")) v.formants = ReadVowels(r, j["vowel"], r.number(j, "formantScale", 1, at), at + "vowel");
  if (j.contains("formants")) {
    const Json& list = j["formants"];
    if (!list.is_array()) r.fail(at + "formants", "expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string fa = at + "formants[" + std::to_string(i) + "]";
      const Json& f = r.object(list[i], fa);
      r.checkKeys(f, fa, {"freq", "q", "gain"});
      v.formants.push_back({r.curve(f, "freq", Curve(1000.0), fa + "."), r.number(f, "q", 8, fa + "."),
                            r.number(f, "gain", 1, fa + ".")});
    }
  }
  // Assigns the whole list, so it must run before the vowel's low-pass is appended, which would
  // otherwise be lost.
  if (j.contains("filters")) v.filters = ReadFilters(r, j["filters"], at + "filters");
  // A voice's buzz falls off faster than a raw wave's above the third formant.
  if (j.contains("vowel"))
    v.filters.push_back({FilterType::LowPass, Curve(3500.0 * r.number(j, "formantScale", 1, at)), 0.707});
  v.drive = r.number(j, "drive", 0, at);
  if (j.contains("env")) {
    const Json& e = r.object(j["env"], at + "env");
    r.checkKeys(e, at + "env", {"attack", "decay", "sustain", "release"});
    std::string ea = at + "env.";
    // The attack is at least 0.1 ms, so even an attack of 0 ramps up from silence instead of
    // starting at full level.
    v.env = {std::max(r.number(e, "attack", v.env.attack, ea), 1e-4), r.number(e, "decay", v.env.decay, ea),
             r.number(e, "sustain", v.env.sustain, ea), r.number(e, "release", v.env.release, ea)};
  }
  v.start = r.number(j, "start", 0, at);
  v.duration = r.number(j, "duration", v.duration, at);
  v.gain = r.number(j, "gain", 1, at);
  v.pan = r.number(j, "pan", 0, at);
  if (j.contains("repeat")) {
    const Json& rep = r.object(j["repeat"], at + "repeat");
    r.checkKeys(rep, at + "repeat", {"count", "every", "accel", "fade", "jitter", "pitch", "gain"});
    std::string ra = at + "repeat.";
    // The keys "pitch" and "gain" set pitchJitter and gainJitter, which are random ranges and not
    // fixed offsets. The order follows the fields of Repeat.
    v.repeat = {static_cast<int>(r.number(rep, "count", 1, ra)), r.number(rep, "every", 0, ra),
                r.number(rep, "accel", 1, ra), r.number(rep, "fade", 1, ra), r.number(rep, "jitter", 0, ra),
                r.number(rep, "pitch", 0, ra), r.number(rep, "gain", 0, ra)};
  }
  // Both fill v.notes, so the pattern would replace the notes.
  if (j.contains("notes") && j.contains("pattern")) r.fail(where, "a voice has either notes or a pattern");
  double length = 0;
  if (j.contains("notes")) v.notes = ReadNotes(r, r.text(j, "notes", at), at + "notes", length);
  if (j.contains("pattern"))
    v.notes = ReadPattern(r, r.text(j, "pattern", at), r.number(j, "step", 0.25, at), at + "pattern", length);
  auto times = static_cast<int>(r.number(j, "times", 1, at));
  // Taken before the loop because v.notes grows inside it. Copies are shifted by whole lengths,
  // trailing rests included: a 4-beat pattern with times 3 starts at beats 0, 4 and 8. A times of
  // 1 or less adds nothing.
  std::size_t once = v.notes.size();
  for (int k = 1; k < times; ++k)
    for (std::size_t i = 0; i < once; ++i) {
      NoteEvent n = v.notes[i];
      n.beat += k * length;
      v.notes.push_back(n);
    }
  v.bpm = r.number(j, "bpm", 0, at);
  v.legato = r.number(j, "legato", 1, at);
  if (j.contains("echo")) v.echo = ReadEcho(r, j["echo"], at + "echo");
  v.seed = j.contains("seed") ? static_cast<std::uint64_t>(r.number(j, "seed", 0, at)) : seed;
  // duration is checked only when there are no notes, which includes a pattern made up of rests
  // alone.
  if (v.duration <= 0 && v.notes.empty()) r.fail(at + "duration", "must be positive");
  return v;
}

// FNV-1a, so a sound's noise depends only on its name and never on the platform.
std::uint64_t HashName(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  // unsigned char keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash on those platforms.
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

Recipe ReadRecipe(Reader& r, const Json& j) {
  Recipe recipe;
  recipe.name = r.text(j, "name", "");
  // Done before the other keys are read, so that their messages carry the right name.
  r.setSound(recipe.name);
  r.checkKeys(j, "", {"name", "description", "channels", "duration", "peak", "bpm", "loopBeats", "voices",
                      "filters", "echo", "reverb"});
  recipe.description = r.text(j, "description", "");
  recipe.channels = static_cast<int>(r.number(j, "channels", 1, ""));
  if (recipe.channels != 1 && recipe.channels != 2) r.fail("channels", "must be 1 or 2");
  recipe.duration = r.number(j, "duration", 0, "");
  recipe.peakDb = r.number(j, "peak", -1, "");
  if (recipe.peakDb >= 0) r.fail("peak", "must be below 0 dBFS");
  recipe.bpm = r.number(j, "bpm", 120, "");
  if (recipe.bpm <= 0) r.fail("bpm", "must be positive");
  recipe.loopBeats = r.number(j, "loopBeats", 0, "");
  if (j.contains("filters")) recipe.filters = ReadFilters(r, j["filters"], "filters");
  if (j.contains("echo")) recipe.echo = ReadEcho(r, j["echo"], "echo");
  if (j.contains("reverb")) {
    const Json& rv = r.object(j["reverb"], "reverb");
    r.checkKeys(rv, "reverb", {"mix", "size", "damp"});
    recipe.reverb = {r.number(rv, "mix", 0, "reverb."), r.number(rv, "size", 0.5, "reverb."),
                     r.number(rv, "damp", 0.4, "reverb.")};
  }
  if (!j.contains("voices") || !j["voices"].is_array() || j["voices"].empty())
    r.fail("voices", "expected a non-empty list of voices");
  const Json& voices = j["voices"];
  // Adding the index gives each voice its own default seed, so two noise voices in one sound
  // differ. Putting a new voice before others shifts their seeds and changes their noise unless
  // "seed" is set.
  for (std::size_t i = 0; i < voices.size(); ++i)
    recipe.voices.push_back(ReadVoice(r, voices[i], "voices[" + std::to_string(i) + "]", HashName(recipe.name) + i));
  return recipe;
}

}  // namespace

// Turns a name such as "C#4" into hertz by way of its MIDI number, in equal temperament. Letters
// must be upper case and the octave must be given. Returns 0 for a name it cannot read, which
// ReadNotes treats as an error.
double NoteFrequency(std::string_view name) {
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2 || !kSteps.contains(name[0])) return 0;
  int semitone = kSteps.at(name[0]);
  std::size_t i = 1;
  // Accidentals may cross the octave: "B#3" ends up as 60, the same as "C4", and "Cb4" as 59.
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  std::string octave(name.substr(i));
  if (octave.empty() || octave.find_first_not_of("-0123456789") != std::string::npos) return 0;
  // Octave -1 starts at 0, so "A4" is 12 * 5 + 9 = 69, which the next line turns into 440 Hz.
  int midi = 12 * (std::atoi(octave.c_str()) + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

RecipeBook ParseRecipes(std::string_view jsonText) {
  RecipeBook book;
  Json root;
  // Broken JSON ends the whole read with one message, as no sound can be picked out of it.
  try {
    root = Json::parse(jsonText.begin(), jsonText.end());
  } catch (const Json::parse_error& e) {
    book.problems.push_back(std::string("recipes: not valid JSON: ") + e.what());
    return book;
  }
  if (!root.is_object() || !root.contains("sounds") || !root["sounds"].is_array()) {
    book.problems.push_back("recipes: expected a JSON object with a list \"sounds\"");
    return book;
  }
  Reader reader(book.problems);
  std::map<std::string, int> seen;
  for (const Json& sound : root["sounds"]) {
    try {
      // Checked before ReadRecipe, since without a name no message could say which sound it means.
      if (!sound.is_object() || !sound.contains("name") || !sound["name"].is_string() ||
          sound["name"].get<std::string>().empty())
        throw BadValue("recipes: every sound needs a \"name\"");
      Recipe recipe = ReadRecipe(reader, sound);
      // Counts only sounds that were read in full, so a good sound may still follow a bad one of
      // the same name.
      if (seen[recipe.name]++ > 0) reader.fail("name", "defined twice (the later one is ignored)");
      book.recipes.push_back(std::move(recipe));
    } catch (const BadValue& e) {
      book.problems.push_back(e.what());
    }
  }
  return book;
}

RecipeBook ReadRecipeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {{}, {"cannot read " + path.string()}};
  std::stringstream text;
  text << file.rdbuf();
  return ParseRecipes(text.str());
}

}  // namespace soundgen
