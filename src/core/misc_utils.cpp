/*
 * Gathers stateless helpers for files, time stamps, JSON and pictures. Text written by
 * CreateTextFile carries a byte order mark that GetJsonFromPath skips through JsonText. Both
 * resize methods only work out a result size and a sampling step, then share ResizeBilinear, which
 * does the checking and the blending.
 */
#include "core/misc_utils.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/json_text.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/raw_image.hpp"

namespace {

// Splits at "/" only, unlike GetFileName. A bare file name gives an empty folder, which tells
// CreateTextFile there is nothing to create.
std::string FolderOf(const std::string& filePath) {
  const std::size_t slash = filePath.find_last_of('/');
  return slash == std::string::npos ? std::string() : filePath.substr(0, slash);
}

// Source pixel (x, y) counted from the bottom row, as the sampling rule is written.
float Channel(const engine::RgbaImage& image, int x, int y, int channel) {
  // Rows are stored top first, so y = 0 maps to the last stored row.
  const std::size_t row = static_cast<std::size_t>(image.height - 1 - y);
  return image.rgba[(row * image.width + x) * 4 + channel] / 255.0f;
}

// Walks the result's pixels and maps each back into the source by the step, blending the four
// pixels around that spot. Doubling a 2-pixel row uses step 0.5 and reads positions 0, 0.5, 1 and
// 1.5; the last has no right neighbour, so it blends column 1 with itself.
engine::RgbaImage ResizeBilinear(const engine::RgbaImage& source, int width, int height, float stepX, float stepY) {
  // Channel indexes the buffer unchecked, so its length must match the stated size before any
  // pixel is read.
  const bool sourceWhole = source.width > 0 && source.height > 0 &&
                           source.rgba.size() == static_cast<std::size_t>(source.width) * source.height * 4;
  if (!sourceWhole || width <= 0 || height <= 0) {
    engine::LogWarning("MiscUtils: cannot resize a " + std::to_string(source.width) + "x" +
                       std::to_string(source.height) + " picture to " + std::to_string(width) + "x" +
                       std::to_string(height));
    return {};
  }
  engine::RgbaImage result(width, height);
  const int maxX = source.width - 1;
  const int maxY = source.height - 1;
  for (int y = 0; y < height; ++y) {
    const float v = stepY * static_cast<float>(y);
    // Clamping guards against rounding past the edge. Then y0 and y1 are the same row and the
    // weights still add up to one.
    const int y0 = std::min(maxY, static_cast<int>(std::floor(v)));
    const int y1 = std::min(maxY, y0 + 1);
    const float fy = v - static_cast<float>(y0);
    // The result is stored top row first as well, so the write row is flipped like the read row.
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const float u = stepX * static_cast<float>(x);
      const int x0 = std::min(maxX, static_cast<int>(std::floor(u)));
      const int x1 = std::min(maxX, x0 + 1);
      const float fx = u - static_cast<float>(x0);
      for (int c = 0; c < 4; ++c) {
        const float value = (1 - fx) * (1 - fy) * Channel(source, x0, y0, c) + fx * (1 - fy) * Channel(source, x1, y0, c) +
                            (1 - fx) * fy * Channel(source, x0, y1, c) + fx * fy * Channel(source, x1, y1, c);
        // Clamped before scaling, so rounding error in the weights cannot wrap the byte around.
        result.rgba[(row * width + x) * 4 + c] =
            static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  return result;
}

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

// Pass contents without a byte order mark: one is put in front here, and JsonText strips only one
// when reading.
bool MiscUtils::CreateTextFile(const std::string& filePath, std::string_view contents) {
  const std::string folder = FolderOf(filePath);
  if (!folder.empty() && !engine::fs::CreateDirectory(folder)) {
    engine::LogError("cannot create the folder of '" + filePath + "'");
    return false;
  }
  std::string text;
  text.reserve(JsonText::kBom.size() + contents.size());
  text.append(JsonText::kBom).append(contents);
  return engine::fs::WriteAllText(filePath, text);
}

MiscUtils::DateTime MiscUtils::GetDateTimeByTimeStamp(std::int64_t timeStamp) {
  using namespace std::chrono;
  const std::time_t seconds = static_cast<std::time_t>(timeStamp);
  std::tm local{};
  // Fails when the year doesn't fit the tm structure.
  if (!localtime_r(&seconds, &local)) {
    engine::LogWarning("MiscUtils: time stamp " + std::to_string(timeStamp) + " is out of range; read as UTC");
    return DateTime(duration_cast<microseconds>(std::chrono::seconds(timeStamp)));
  }
  // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  return DateTime(day) + hours(local.tm_hour) + minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

// Not the inverse of GetDateTimeByTimeStamp away from UTC: at UTC+8, stamp 0 becomes 08:00 on 1
// January 1970, which comes back as 28800. Exact halves round to the even second.
std::int64_t MiscUtils::GetTimeStamp(DateTime time) {
  return std::chrono::round<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::vector<std::string> MiscUtils::GetFileInfoFromFolder(const std::string& folderPath, SearchOption option,
                                                          std::string_view searchPattern) {
  std::vector<std::string> files =
      engine::fs::ListFiles(folderPath, option == SearchOption::AllDirectories, searchPattern);
  // Compares the end of the whole path, and erasing keeps the listing's order.
  std::erase_if(files, [](const std::string& file) { return file.ends_with(".DS_Store") || file.ends_with(".meta"); });
  return files;
}

// An absent file and malformed text both give nullopt; only the logged warning tells them apart.
std::optional<nlohmann::ordered_json> MiscUtils::GetJsonFromPath(const std::string& path) {
  const std::optional<std::string> text = engine::fs::ReadAllText(path);
  if (!text) {
    engine::LogWarning("MiscUtils: no file '" + path + "'");
    return std::nullopt;
  }
  auto value = JsonText::Parse(*text);
  if (!value) engine::LogWarning("MiscUtils: '" + path + "' is not JSON");
  return value;
}

std::string MiscUtils::GetFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Searched in the last path part only, so a dot in a folder name cuts nothing. Just the final
  // extension goes: "a.tar.gz" gives "a.tar".
  const std::size_t dot = name.find_last_of('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

engine::RgbaImage MiscUtils::ScaleTextureBilinear(const engine::RgbaImage& originalTexture, float scaleFactor) {
  // Written as a negation so that NaN is caught too. The zero size makes ResizeBilinear log and
  // return an empty image.
  if (!(scaleFactor > 0)) return ResizeBilinear(originalTexture, 0, 0, 0, 0);
  // Source pixels per result pixel: a 5-pixel row at scale 0.5 gives ceil(2.5) = 3 pixels, sampled
  // at 0, 2 and 4.
  const float step = 1.0f / scaleFactor;
  return ResizeBilinear(originalTexture, CeilToInt(static_cast<float>(originalTexture.width) * scaleFactor),
                        CeilToInt(static_cast<float>(originalTexture.height) * scaleFactor), step, step);
}

engine::RgbaImage MiscUtils::SizeTextureBilinear(const engine::RgbaImage& originalTexture, engine::Vec2 size) {
  if (!(size.x > 0 && size.y > 0)) return ResizeBilinear(originalTexture, 0, 0, 0, 0);
  // The steps use the size before rounding up: 100 pixels to 33.3 gives 34 pixels, about 3.003
  // apart.
  return ResizeBilinear(originalTexture, CeilToInt(size.x), CeilToInt(size.y),
                        static_cast<float>(originalTexture.width) / size.x,
                        static_cast<float>(originalTexture.height) / size.y);
}

std::shared_ptr<engine::SpriteImage> MiscUtils::TextureToSprite(const engine::RgbaImage* texture) {
  return texture ? engine::SpriteImage::FromPixels(*texture, "(texture)") : nullptr;
}

// The texture takes the rectangle's size at this moment, rounded up, so a later change of the
// rectangle needs another call. Camera and image are changed only once creation has succeeded.
void MiscUtils::GetCameraRawImage(engine::RawImage* img, engine::Camera* ca) {
  if (!img || !ca) {
    engine::Log("RowImage或Camera不存在！");
    return;
  }
  engine::CanvasRenderer* canvasRenderer = engine::CanvasRenderer::Current();
  if (!canvasRenderer) {
    engine::LogError("MiscUtils: no renderer to make the camera's texture with");
    return;
  }
  const engine::Rect rect = img->rect().rect();
  std::shared_ptr<engine::RenderTexture> texture = engine::RenderTexture::Create(
      canvasRenderer->renderer(), CeilToInt(rect.width), CeilToInt(rect.height));
  if (!texture) return;  // logged by Create
  // The camera must take its share before the move below empties the local pointer.
  ca->targetTexture = texture;
  img->texture = std::move(texture);
}
