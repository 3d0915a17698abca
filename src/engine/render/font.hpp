#pragma once
// The game's one font face, opened through SDL_ttf at each pixel size asked for. SDL_ttf has no
// fallback fonts, so the face must cover Latin, Chinese, Japanese kana and Korean Hangul itself.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kDefaultFontFileName = "wqy-microhei.ttc";
inline constexpr std::string_view kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The first file with that name below any of the folders, searched depth first.
std::optional<std::string> FindFontFile(std::string_view fileName, const std::vector<std::filesystem::path>& roots);
// The Debian package's path, else a search of the system and user font folders.
std::optional<std::string> FindDefaultFontFile();

class Font {
 public:
  // Null, with an error logged, when the file cannot be opened as a font.
  static std::unique_ptr<Font> Open(const std::string& file);
  static std::unique_ptr<Font> OpenDefault();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& file() const { return file_; }
  // The face with an em of `pixelSize` pixels (clamped to 1..1024); null when it cannot be opened.
  TTF_Font* AtPixelSize(int pixelSize);

 private:
  explicit Font(std::string file) : file_(std::move(file)) {}

  std::string file_;
  std::map<int, TTF_Font*> sizes_;
};

}  // namespace engine
