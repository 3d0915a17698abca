/*
 * Finds a font file on disk and keeps it open in as many variants as are asked for. Open must
 * succeed before anything else can be used; after that At opens each variant on first request and
 * the face owns it until destroyed.
 */
#include "wordart/font_face.hpp"

#include <cstdlib>

#include "wordart/utf8.hpp"

namespace wordart {

// Only the last path component is compared during the search, so a relative name containing a
// folder matches nothing.
std::optional<std::filesystem::path> FindFontFile(std::string_view name, const std::vector<std::filesystem::path>& roots) {
  std::error_code error;
  const std::filesystem::path asGiven(name);
  if (asGiven.is_absolute()) {
    if (std::filesystem::is_regular_file(asGiven, error)) return asGiven;
    return std::nullopt;
  }
  for (const auto& root : roots) {
    if (!std::filesystem::is_directory(root, error)) continue;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // The error-code overloads make an unreadable folder end the search of this root instead of
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      if (it->path().filename() == asGiven && it->is_regular_file(error)) return it->path();
    error.clear();
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindFontFile(std::string_view name) {
  std::vector<std::filesystem::path> roots = {"/usr/share/fonts/truetype/wqy", "/usr/share/fonts", "/usr/local/share/fonts"};
  // An empty variable counts as unset; otherwise the root would be a path relative to the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) roots.emplace_back(std::filesystem::path(data) / "fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    roots.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  return FindFontFile(name, roots);
}

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace(file));  // from here on the destructor balances TTF_Init
  // Opening one size proves the file is usable, and the font stays cached for MissingGlyphs, which
  // asks for the same variant.
  if (!face->At(40, false, 0)) {
    error = "cannot open " + file.string() + " as a font: " + TTF_GetError();
    return nullptr;
  }
  return face;
}

FontFace::~FontFace() {
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// Style and outline are settings of the TTF_Font itself, so each combination gets its own instance
// and callers must not close or restyle it. Failures are not cached, so a later call tries again.
TTF_Font* FontFace::At(int pixelSize, bool bold, int outline) {
  const auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize);
  if (!font) return nullptr;
  // Light hinting keeps the large display letters' shapes round rather than snapped to the grid.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

// A missing character that occurs twice in the text is listed twice.
std::vector<char32_t> FontFace::MissingGlyphs(std::string_view text) {
  std::vector<char32_t> missing;
  TTF_Font* font = At(40, false, 0);
  for (char32_t c : DecodeUtf8(text))
    if (c != U'\n' && !TTF_GlyphIsProvided32(font, c)) missing.push_back(c);
  return missing;
}

}  // namespace wordart
