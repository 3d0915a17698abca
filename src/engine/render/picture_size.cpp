#include "engine/render/picture_size.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Attributes are searched only in the root element's opening tag, far enough into the file.
constexpr std::size_t kHeaderWindow = 8192;

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: preceded by white space, followed by optional space and '='.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A length in pixels: a number with no unit or "px".
std::optional<float> PixelLength(std::string_view text) {
  text = Trim(text);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  const std::string_view unit = Trim(text.substr(std::size_t(end - text.data())));
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

// The third and fourth of the viewBox's four numbers.
std::optional<SDL_FPoint> ViewBoxSize(std::string_view text) {
  float numbers[4] = {};
  for (float& number : numbers) {
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ','))
      text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
  }
  return SDL_FPoint{numbers[2], numbers[3]};
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}
}  // namespace

std::optional<SDL_Point> SvgSize(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, kHeaderWindow);
  std::size_t start = head.find("<svg");
  while (start != std::string_view::npos && start + 4 < head.size() &&
         !std::isspace(static_cast<unsigned char>(head[start + 4])))
    start = head.find("<svg", start + 1);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = head.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = head.substr(start, end - start);

  std::optional<float> width, height;
  if (auto text = Attribute(tag, "width")) width = PixelLength(*text);
  if (auto text = Attribute(tag, "height")) height = PixelLength(*text);
  // A width or height in other units is not ours to convert: decode instead.
  if ((Attribute(tag, "width") && !width) || (Attribute(tag, "height") && !height)) return std::nullopt;
  if (!width || !height) {
    const auto box = Attribute(tag, "viewBox");
    const auto size = box ? ViewBoxSize(*box) : std::nullopt;
    if (!size) return std::nullopt;
    if (!width) width = size->x;
    if (!height) height = size->y;
  }
  // The rasteriser's natural size: whole pixels, rounded up.
  const SDL_Point size{static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height))};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::optional<SDL_Point> PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // The signature, then the first chunk, which must be IHDR: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
