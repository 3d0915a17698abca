/*
 * Reads just enough of a WAV or Ogg Vorbis header to learn its channels and rate, without decoding
 * sound. ReadFormat picks the parser by signature, and that parser carries on from where the
 * signature read stopped, so the number of bytes each step consumes matters. Short reads, failed
 * seeks and rejected values end in nullopt.
 */
#include "engine/audio/audio_file_format.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Builds the value from the last byte down, so the first is the least significant: 44 AC 00 00
// gives 0xAC44, or 44100. A count above 4 would not fit the result.
std::uint32_t ReadLE(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

bool ReadExactly(SDL_RWops* stream, void* into, std::size_t size) {
  return SDL_RWread(stream, into, 1, size) == size;
}

std::optional<AudioFileFormat> ValidFormat(std::uint32_t channels, std::uint32_t frequency) {
  // The upper limit also keeps the rate within int for the cast below.
  if (channels == 0 || frequency == 0 || frequency > 1'000'000) return std::nullopt;
  return AudioFileFormat{static_cast<int>(channels), static_cast<int>(frequency)};
}

// "RIFF" size "WAVE", then chunks of id + size; "fmt " starts with format, channels, rate.
std::optional<AudioFileFormat> ReadWave(SDL_RWops* stream) {
  // Bounded so that a file with endless tiny chunks cannot hold up loading.
  for (int chunk = 0; chunk < 64; ++chunk) {
    std::array<std::uint8_t, 8> header{};
    if (!ReadExactly(stream, header.data(), header.size())) return std::nullopt;
    const std::uint32_t size = ReadLE(header.data() + 4, 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<std::uint8_t, 8> fmt{};
      if (size < fmt.size() || !ReadExactly(stream, fmt.data(), fmt.size())) return std::nullopt;
      // Bytes 0 and 1 are the format tag, skipped here; channels take 2 bytes from offset 2, the
      // rate 4 from offset 4.
      return ValidFormat(ReadLE(fmt.data() + 2, 2), ReadLE(fmt.data() + 4, 4));
    }
    // Chunk data is padded to an even length: a size of 5 moves on by 6.
    if (SDL_RWseek(stream, size + (size & 1), RW_SEEK_CUR) < 0) return std::nullopt;
  }
  return std::nullopt;
}

// The first Ogg page holds only the Vorbis identification packet:
// 0x01 "vorbis", version (4 bytes), channels (1), rate (4).
std::optional<AudioFileFormat> ReadVorbis(SDL_RWops* stream, std::uint8_t segmentCount) {
  // The segment table has one byte for each segment; the packet starts right after it.
  if (SDL_RWseek(stream, segmentCount, RW_SEEK_CUR) < 0) return std::nullopt;
  std::array<std::uint8_t, 16> packet{};
  if (!ReadExactly(stream, packet.data(), packet.size())) return std::nullopt;
  if (std::memcmp(packet.data(), "\x01vorbis", 7) != 0) return std::nullopt;
  return ValidFormat(packet[11], ReadLE(packet.data() + 12, 4));
}

std::optional<AudioFileFormat> ReadFormat(SDL_RWops* stream) {
  std::array<std::uint8_t, 27> start{};  // an Ogg page header; a RIFF header is the first 12
  // Only 12 bytes at first, which leaves a WAVE stream at its first chunk. The Ogg branch reads
  // the other 15 to complete its 27-byte page header, whose last byte is the segment count.
  if (!ReadExactly(stream, start.data(), 12)) return std::nullopt;
  if (std::memcmp(start.data(), "RIFF", 4) == 0 && std::memcmp(start.data() + 8, "WAVE", 4) == 0)
    return ReadWave(stream);
  if (std::memcmp(start.data(), "OggS", 4) == 0 && ReadExactly(stream, start.data() + 12, 15))
    return ReadVorbis(stream, start[26]);
  return std::nullopt;
}

}  // namespace

std::optional<AudioFileFormat> ReadAudioFileFormat(SDL_RWops* stream) {
  const Sint64 start = SDL_RWtell(stream);
  if (start < 0) return std::nullopt;
  std::optional<AudioFileFormat> format = ReadFormat(stream);
  SDL_RWseek(stream, start, RW_SEEK_SET);
  return format;
}

}  // namespace engine
