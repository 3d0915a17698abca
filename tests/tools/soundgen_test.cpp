/*
 * Renders small JSON recipes to audio and checks the samples, the encoded WAV bytes and the
 * parser's error reports. Most tests pass one sound through OnlyRecipe and Render, then measure
 * the result by energy over a time span, by zero crossings or by single samples, rather than
 * comparing with stored audio. Recipes without a channel count render in mono, which lets several
 * tests use a sample index as a frame index. The last test reads the recipe file in the tools
 * folder instead of inline text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "soundgen/recipe_reader.hpp"
#include "soundgen/renderer.hpp"
#include "soundgen/wav_writer.hpp"

namespace {

// Wraps one sound in a complete recipe book. The message after the first check is evaluated just
// when that check fails, so front() is not called on an empty list. If nothing loaded, a default
// recipe is returned and the test goes on with a recorded failure.
soundgen::Recipe OnlyRecipe(const std::string& soundJson) {
  soundgen::RecipeBook book = soundgen::ParseRecipes(R"({"sounds": [)" + soundJson + "]}");
  EXPECT_TRUE(book.problems.empty()) << book.problems.front();
  EXPECT_EQ(book.recipes.size(), 1u);
  return book.recipes.empty() ? soundgen::Recipe{} : book.recipes.front();
}

// Builds the value from the lowest byte up: 44 AC 00 00 in hex gives 0xAC44, or 44100. There is no
// bounds check, so the caller must know that the bytes exist, and at most four fit in the result.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// Mean square of channel 0 between two times.
double Energy(const soundgen::Audio& a, double from, double to) {
  // Frames past the end of the clip add nothing to the sum but still count in the divisor, so they
  // act as silence. An empty span gives 0 instead of a division by zero.
  auto begin = static_cast<std::size_t>(from * a.sampleRate), end = static_cast<std::size_t>(to * a.sampleRate);
  double sum = 0;
  for (std::size_t i = begin; i < end && i < a.frames(); ++i) sum += a.samples[i * a.channels] * a.samples[i * a.channels];
  return end > begin ? sum / static_cast<double>(end - begin) : 0;
}

TEST(SoundGenWav, HeaderDescribesTheSamples) {
  struct Case {
    const char* recipe;
    int channels;
    std::size_t frames;
  };
  const Case cases[] = {
      {R"({"name": "blip", "duration": 0.25, "voices": [{"freq": 660, "duration": 0.1}]})", 1, 11025},
      // A loop lasts exactly its beats: 2 beats at 120 bpm.
      {R"({"name": "tune", "channels": 2, "bpm": 120, "loopBeats": 2,
           "voices": [{"wave": "square", "notes": "C4:1 G4:1", "pan": 0.5}]})", 2, 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    soundgen::Audio audio = soundgen::Render(OnlyRecipe(c.recipe));
    std::vector<std::uint8_t> wav = soundgen::EncodeWav(audio);
    // Two bytes per sample: the mono clip has 11025 × 2 = 22050 data bytes, the stereo loop 44100
    // × 2 × 2 = 176400. The size is asserted first because the reads below index into the header
    // directly.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(c.frames * c.channels * 2);
    ASSERT_EQ(wav.size(), 44u + dataBytes);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, eight bytes in all.
    EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Le(wav, 16, 4), 16u);
    EXPECT_EQ(Le(wav, 20, 2), 1u);  // integer PCM
    EXPECT_EQ(Le(wav, 22, 2), static_cast<std::uint32_t>(c.channels));
    EXPECT_EQ(Le(wav, 24, 4), 44100u);
    // Bytes per second: 88200 for the mono clip and 176400 for the stereo loop.
    EXPECT_EQ(Le(wav, 28, 4), 44100u * c.channels * 2);
    EXPECT_EQ(Le(wav, 32, 2), static_cast<std::uint32_t>(c.channels * 2));
    EXPECT_EQ(Le(wav, 34, 2), 16u);
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Le(wav, 40, 4), dataBytes);
  }
}

TEST(SoundGenRender, PeakSitsAtTheTargetWithoutDcOrClicks) {
  // A 90% duty square sits mostly above zero: the clip must still come out centred.
  soundgen::Audio a = soundgen::Render(OnlyRecipe(
      R"({"name": "lopsided", "peak": -6, "voices": [{"wave": "square", "duty": 0.9, "freq": 100, "duration": 0.5}]})"));
  // A silent clip would have a peak of 0, whose logarithm is not finite, so the test stops here in
  // that case.
  ASSERT_FALSE(soundgen::IsSilent(a));
  double peak = 0, mean = 0;
  for (float s : a.samples) {
    peak = std::max(peak, static_cast<double>(std::fabs(s)));
    mean += s;
  }
  mean /= static_cast<double>(a.samples.size());
  // A peak of -6 dB is a sample value of about 0.501. The uncorrected wave would average 0.8 of
  // its amplitude (0.9 high less 0.1 low), far above the limit for the mean.
  EXPECT_NEAR(20 * std::log10(peak), -6.0, 0.05);
  EXPECT_LT(std::fabs(mean), 0.01);
  EXPECT_NEAR(a.samples.front(), 0.0f, 1e-3f);  // faded in and out: no click at either end
  EXPECT_NEAR(a.samples.back(), 0.0f, 1e-3f);
}

TEST(SoundGenRender, NotesSoundAtTheirBeatsAndPitch) {
  // 120 bpm: A4 over 0..0.5 s, a rest, A4 again over 1.0..1.5 s.
  soundgen::Audio a = soundgen::Render(OnlyRecipe(R"({"name": "seq", "bpm": 120, "voices": [
      {"notes": "A4:1 r:1 A4:1", "env": {"attack": 0.01, "decay": 0.01, "sustain": 1, "release": 0.05}}]})"));
  // The spans keep clear of the note edges: the first note ends at 0.5 s and its release lasts
  // 0.05 s, so the rest is measured from 0.6 s.
  EXPECT_GT(Energy(a, 0.05, 0.45), 0.05);
  EXPECT_LT(Energy(a, 0.6, 0.95), 1e-8);
  EXPECT_GT(Energy(a, 1.05, 1.45), 0.05);
  int crossings = 0;
  for (std::size_t i = static_cast<std::size_t>(0.05 * 44100); i < static_cast<std::size_t>(0.45 * 44100); ++i)
    crossings += (a.samples[i - 1] < 0) != (a.samples[i] < 0);
  // A 440 Hz tone changes sign twice per cycle, which gives 352 crossings in 0.4 s; the margin of
  // 4 allows for the ends of the span.
  EXPECT_NEAR(crossings, 2 * 440 * 0.4, 4);
}

TEST(SoundGenRender, LoopTailsAndEchoesWrapToTheStart) {
  // Near the end of a 2 s loop, a long note or the echo of a short one rings past the end:
  // it must be heard at the start, and the last sample must flow into the first.
  const char* cases[] = {
      R"("voices": [{"wave": "triangle", "freq": 330, "start": 1.75, "duration": 0.1,
          "env": {"attack": 0.005, "decay": 0.6, "sustain": 0, "release": 0.05}}])",
      R"("voices": [{"wave": "triangle", "freq": 330, "start": 1.7, "duration": 0.1,
          "env": {"attack": 0.005, "decay": 0.1, "sustain": 0, "release": 0.02}}],
          "echo": {"delay": 0.25, "feedback": 0.5, "mix": 0.5})"};
  for (const char* body : cases) {
    SCOPED_TRACE(body);
    // The same voice is rendered as a loop and as a plain two-second clip. The clip is the
    // control: its start is silent, so any energy at the start of the loop must have wrapped round
    // from the end.
    soundgen::Audio loop = soundgen::Render(OnlyRecipe(std::string(R"({"name": "loop", "bpm": 120, "loopBeats": 4, )") + body + "}"));
    soundgen::Audio once = soundgen::Render(OnlyRecipe(std::string(R"({"name": "once", "duration": 2, )") + body + "}"));
    ASSERT_EQ(loop.frames(), 88200u);
    EXPECT_GT(Energy(loop, 0.0, 0.4), 1e-4);
    EXPECT_LT(Energy(once, 0.0, 0.4), 1e-10);

    // The jump from the last sample to the first may be no larger than the biggest step inside the
    // loop; a larger one would be heard as a click at each repeat.
    float largestStep = 0;
    for (std::size_t i = 1; i < loop.samples.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(loop.samples[i] - loop.samples[i - 1]));
    EXPECT_LE(std::fabs(loop.samples.front() - loop.samples.back()), largestStep);
    EXPECT_GT(std::fabs(loop.samples.front()), 1e-4f);  // still sounding across the seam
  }
}

TEST(SoundGenRender, NoiseIsSeeded) {
  // The argument is a piece of JSON that brings its own leading comma, since it is added after the
  // last key. Each call parses and renders anew, and the vectors are compared exactly, so equal
  // seeds must give identical samples.
  auto noise = [](const char* seed) {
    return soundgen::Render(OnlyRecipe(std::string(R"({"name": "hiss", "voices": [{"wave": "pink", "duration": 0.2)") +
                                       seed + "}]}"))
        .samples;
  };
  EXPECT_EQ(noise(""), noise(""));
  EXPECT_EQ(noise(R"(, "seed": 7)"), noise(R"(, "seed": 7)"));
  EXPECT_NE(noise(R"(, "seed": 7)"), noise(R"(, "seed": 8)"));
}

TEST(SoundGenRecipes, ProblemsNameTheSoundAndFieldAndTheRestStillLoad) {
  soundgen::RecipeBook book = soundgen::ParseRecipes(R"({"sounds": [
      {"name": "good", "voices": [{"freq": 440, "duration": 0.1}]},
      {"name": "typo", "voices": [{"frq": 440, "duration": 0.1}]},
      {"name": "badwave", "voices": [{"wave": "sinus", "duration": 0.1}]},
      {"name": "badnote", "voices": [{"notes": "C4:1 H4:1"}]},
      {"name": "good", "voices": [{"duration": 0.1}]}
  ]})");
  std::vector<std::string> names;
  for (const auto& r : book.recipes) names.push_back(r.name);
  // An unknown key is reported but the sound still loads, so "typo" stays. A bad wave or note
  // drops its sound, and of two sounds with one name the first is kept.
  EXPECT_EQ(names, (std::vector<std::string>{"good", "typo"}));

  const std::vector<std::string> expected = {
      R"(sound "typo": voices[0]: unknown key "frq")", R"(sound "badwave": voices[0].wave: unknown value "sinus")",
      R"(sound "badnote": voices[0].notes: "H4")", R"(sound "good": name: defined twice)"};
  ASSERT_EQ(book.problems.size(), expected.size());
  // Problems are matched by position, so they must come in the order of the sounds; each text may
  // have more around the expected part.
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(book.problems[i].find(expected[i]), std::string::npos) << book.problems[i];

  EXPECT_EQ(soundgen::ParseRecipes("{\"sounds\": [").recipes.size(), 0u);
  EXPECT_NE(soundgen::ParseRecipes("{\"sounds\": [").problems.at(0).find("not valid JSON"), std::string::npos);
}

TEST(SoundGenRecipes, NoteNames) {
  struct Case {
    const char* name;
    double freq;
  };
  // Pitch is equal-tempered from A4: C4 lies nine semitones lower, 440 × 2^(-9/12) = 261.626, and
  // A-1 five octaves lower, 440 / 32 = 13.75. A name that cannot be read, has no octave or has
  // trailing characters gives 0.
  const Case cases[] = {{"A4", 440.0}, {"C4", 261.626}, {"C#5", 554.365}, {"Bb3", 233.082},
                        {"A-1", 13.75}, {"H4", 0},      {"C", 0},         {"C4x", 0}};
  for (const Case& c : cases) EXPECT_NEAR(soundgen::NoteFrequency(c.name), c.freq, 0.01) << c.name;
}

TEST(SoundGenRecipes, ShippedRecipesCoverEverySoundCleanly) {
  soundgen::RecipeBook book = soundgen::ReadRecipeFile(FK_TEST_DIR "/../tools/soundgen/recipes.json");
  for (const std::string& p : book.problems) ADD_FAILURE() << p;
  std::set<std::string> names;
  for (const auto& r : book.recipes) {
    names.insert(r.name);
    EXPECT_FALSE(r.description.empty()) << r.name;
  }
  // The names are collected in a set, so the number counts distinct sounds; it has to change
  // whenever a sound is added or removed.
  EXPECT_EQ(names.size(), 70u);  // every sound but "None"
  for (const char* music : {"bg", "gandong"}) {
    auto it = std::find_if(book.recipes.begin(), book.recipes.end(), [&](const auto& r) { return r.name == music; });
    ASSERT_NE(it, book.recipes.end()) << music;
    EXPECT_TRUE(it->looping()) << music;
    // Beats × 60 / bpm is the loop length in seconds: 40 beats at 120 bpm would just reach the
    // required 20.
    EXPECT_GE(it->loopBeats * 60.0 / it->bpm, 20.0) << music;
  }
}

}  // namespace
