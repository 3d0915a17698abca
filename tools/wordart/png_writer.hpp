#pragma once
// Saves a picture as PNG, making the folders on the way.

#include <filesystem>
#include <string>

#include "wordart/image.hpp"

namespace wordart {

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace wordart
