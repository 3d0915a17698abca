#pragma once
// The game's font, opened through SDL_ttf at each size, weight and outline a picture asks for.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace wordart {

// `name` itself when it is an existing absolute path, else the first file of that name below the
// font folders (the Debian package's folder first, then system-wide, then the user's).
std::optional<std::filesystem::path> FindFontFile(std::string_view name);
std::optional<std::filesystem::path> FindFontFile(std::string_view name, const std::vector<std::filesystem::path>& roots);

class FontFace {
 public:
  // Null, with the reason in `error`, when the file is not a font SDL_ttf can open.
  static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Null when SDL_ttf cannot open the face at that size. `outline` thickens the glyphs into a
  // stroke that many pixels wide on each side of the letters' edge.
  TTF_Font* At(int pixelSize, bool bold, int outline);
  // The characters of `text` the face has no glyph for (line breaks aside).
  std::vector<char32_t> MissingGlyphs(std::string_view text);

 private:
  explicit FontFace(std::filesystem::path file) : file_(std::move(file)) {}

  std::filesystem::path file_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace wordart
