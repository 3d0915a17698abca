#pragma once
// Small helpers: text files, time stamps, folder listings, JSON conveniences, bilinear resizing.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/enum_traits.hpp"
#include "engine/core/math.hpp"
#include "engine/render/image_io.hpp"

namespace engine {
class Camera;
class RawImage;
class SpriteImage;
}  // namespace engine

class MiscUtils {
 public:
  // A date-time on the local clock, without a time zone attached.
  using DateTime = std::chrono::local_time<std::chrono::microseconds>;
  enum class SearchOption { TopDirectoryOnly, AllDirectories };

  // Replaces the file with `contents` as UTF-8 behind a byte order mark, creating missing folders.
  // The write is atomic: a failed one leaves the old file whole. False (logged) on failure.
  static bool CreateTextFile(const std::string& filePath, std::string_view contents);

  // The local date-time `timeStamp` seconds after 1970-01-01 00:00:00 UTC.
  static DateTime GetDateTimeByTimeStamp(std::int64_t timeStamp);
  // Seconds from 1970-01-01 00:00:00 to `time` on `time`'s own clock, rounded to nearest.
  static std::int64_t GetTimeStamp(DateTime time);

  // Files of the folder matching the glob, as "<folder>/<relative path>", sorted; names ending in
  // ".DS_Store" or ".meta" are left out. Empty when the folder is missing.
  static std::vector<std::string> GetFileInfoFromFolder(const std::string& folderPath, SearchOption option,
                                                        std::string_view searchPattern);

  static std::string GetChannel() { return "_Debug"; }
  static std::string GetCurrentPlatform() { return "Android"; }

  // The file's text as JSON (a byte order mark is skipped); nullopt, logged, when it is missing
  // or not JSON.
  static std::optional<nlohmann::ordered_json> GetJsonFromPath(const std::string& path);

  // One member per entry, in the dictionary's order: the key's text as the name, the value's text
  // as a JSON string (truth values as True / False).
  template <class Map>
  static nlohmann::ordered_json GetJsonDataByDictionary(const Map& dict) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dict) object[ToText(key)] = ToText(value);
    return object;
  }

  // The key at `index` of an ordered dictionary (any range of key/value pairs), or none.
  template <class OrderedMap>
  static auto GetKeyFromIndex(const OrderedMap& od, int index)
      -> std::optional<std::remove_cvref_t<decltype(std::begin(od)->first)>> {
    if (index < 0 || static_cast<std::size_t>(index) >= static_cast<std::size_t>(std::size(od))) return std::nullopt;
    return std::next(std::begin(od), index)->first;
  }

  // "a/b/c.txt" -> "c". Backslashes count as "/"; a name whose only "." is its first character
  // (".profile") keeps it.
  static std::string GetFileName(std::string_view path);

  static double GetMillionFromByte(std::int64_t bytes) { return static_cast<double>(bytes) / 1024.0 / 1024.0; }

  // How many named values the enumeration has (engine::ENGINE_ENUM_NAMES); 0 for anything else.
  template <class T>
  static int GetEnumCount() {
    if constexpr (engine::NamedEnum<T>) return static_cast<int>(engine::EnumTraits<T>::entries().size());
    else return 0;
  }

  // Resized copies, bilinear. Scale: ceil(w·s) × ceil(h·s). Size: ceil(size.x) × ceil(size.y).
  // A non-positive result size or an empty source gives an empty image (logged).
  static engine::RgbaImage ScaleTextureBilinear(const engine::RgbaImage& originalTexture, float scaleFactor);
  static engine::RgbaImage SizeTextureBilinear(const engine::RgbaImage& originalTexture, engine::Vec2 size);

  // A sprite over the whole picture (an engine sprite always spans its picture from its corner).
  // Null for a missing or empty picture.
  static std::shared_ptr<engine::SpriteImage> TextureToSprite(const engine::RgbaImage* texture);
  // Makes `ca` draw into a new render texture the size of `img`'s rectangle, and `img` show it.
  // Either missing: logs and does nothing.
  static void GetCameraRawImage(engine::RawImage* img, engine::Camera* ca);

  // The text form used in JSON dictionaries.
  static std::string ToText(std::string_view text) { return std::string(text); }
  static std::string ToText(const char* text) { return text ? std::string(text) : std::string(); }
  static std::string ToText(const std::string& text) { return text; }
  static std::string ToText(bool value) { return value ? "True" : "False"; }
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
  static std::string ToText(N value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest round trip
    return std::string(buffer, result.ptr);
  }
};
