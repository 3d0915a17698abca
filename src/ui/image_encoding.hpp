#pragma once
// Pictures encoded in memory, for callers that want the bytes rather than a file.

#include <cstdint>
#include <vector>

#include "engine/render/image_io.hpp"

// Opaque RGB, the alpha channel dropped. Empty (logged) when the picture cannot be encoded.
std::vector<std::uint8_t> EncodePng(const engine::RgbaImage& image);
std::vector<std::uint8_t> EncodeJpg(const engine::RgbaImage& image, int quality = 75);
