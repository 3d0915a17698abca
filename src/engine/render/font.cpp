/*
 * Finds a font file and keeps one open SDL_ttf face for each pixel size requested. OpenDefault
 * tries the fixed path, then searches the font folders, and hands the result to Open, which proves
 * the file usable by opening one size. AtPixelSize fills the size map that the destructor later
 * closes.
 */
#include "engine/render/font.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/log.hpp"

namespace engine {
namespace {
constexpr int kProbeSize = 16;
constexpr int kLargestSize = 1024;
}  // namespace

std::optional<std::string> FindFontFile(std::string_view fileName, const std::vector<std::filesystem::path>& roots) {
  namespace fs = std::filesystem;
  for (const fs::path& root : roots) {
    std::error_code error;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    // A missing or unreadable root sets the error and ends only its own search; the next root
    // starts with a fresh one.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
      if (it->path().filename() == fileName && it->is_regular_file(error)) return it->path().string();
  }
  return std::nullopt;
}

std::optional<std::string> FindDefaultFontFile() {
  std::error_code error;
  if (std::filesystem::is_regular_file(kDefaultFontPath, error)) return std::string(kDefaultFontPath);
  std::vector<std::filesystem::path> roots{"/usr/share/fonts", "/usr/local/share/fonts"};
  // With HOME unset or empty, only the system folders are searched.
  if (const char* home = std::getenv("HOME"); home && *home) {
    roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    roots.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  return FindFontFile(kDefaultFontFileName, roots);
}

std::unique_ptr<Font> Font::Open(const std::string& file) {
  if (TTF_Init() != 0) {
    LogError(std::string("cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font(file));  // from here on its destructor pairs TTF_Init
  // The probe's face stays in the map for later use; on failure the destructor still balances
  // TTF_Init.
  if (!font->AtPixelSize(kProbeSize)) return nullptr;
  return font;
}

std::unique_ptr<Font> Font::OpenDefault() {
  const std::optional<std::string> file = FindDefaultFontFile();
  if (!file) {
    LogError("cannot find the font " + std::string(kDefaultFontFileName) +
             " (Debian package fonts-wqy-microhei) below /usr/share/fonts");
    return nullptr;
  }
  return Open(*file);
}

Font::~Font() {
  // Faces must be closed before TTF_Quit; sizes that failed to open are stored as null and
  // skipped.
  for (auto& [size, face] : sizes_)
    if (face) TTF_CloseFont(face);
  TTF_Quit();
}

TTF_Font* Font::AtPixelSize(int pixelSize) {
  // Clamping comes before the lookup, so 0 and -5 share the entry for 1, and 5000 uses the one for
  // 1024.
  pixelSize = std::clamp(pixelSize, 1, kLargestSize);
  if (const auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
  // SDL_ttf sizes are points at 72 dpi, which makes one point one pixel.
  TTF_Font* face = TTF_OpenFontIndex(file_.c_str(), pixelSize, 0);
  if (!face) LogError("cannot open font " + file_ + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  sizes_[pixelSize] = face;  // a failure is remembered so it is logged once
  return face;
}

}  // namespace engine
