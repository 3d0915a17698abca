/*
 * Encodes the audio completely in memory, header first and then the samples in their interleaved
 * order, and writes the result to disk in one call.
 */
#include "soundgen/wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace soundgen {
namespace {

// Emits the lowest byte first whatever the machine's byte order: 44100 in 4 bytes becomes 44 AC 00
// 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Audio& audio) {
  const auto channels = static_cast<std::uint32_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: 36 more header bytes plus the samples. One second of mono at
  // 44100 Hz gives 88200 + 36.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);                 // format chunk size
  Put(out, 1, 2);                  // integer PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * 2, 4);  // bytes per second
  Put(out, channels * 2, 2);         // bytes per frame
  Put(out, 16, 2);                   // bits per sample
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (float s : audio.samples) {
    // Scaling by 32767 both ways keeps +1 within 16 bits; -1 becomes -32767.
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

// A failed open leaves the stream in a failed state, so the write does nothing and the result is
// false.
bool WriteWav(const std::filesystem::path& path, const Audio& audio) {
  std::vector<std::uint8_t> bytes = EncodeWav(audio);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace soundgen
