#pragma once
// 16-bit PCM WAV files.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "soundgen/renderer.hpp"

namespace soundgen {

// The whole file: a 44-byte RIFF header followed by little-endian samples.
std::vector<std::uint8_t> EncodeWav(const Audio& audio);

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace soundgen
