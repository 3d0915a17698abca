#include "engine/render/texture_cache.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <string_view>

#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/picture_size.hpp"
#include "engine/render/sprite_disk_cache.hpp"
#include "engine/render/image_io.hpp"

namespace engine {
namespace {
constexpr float kScaleSteps[] = {1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 8.0f};
constexpr int kLargestTextureSide = 4096;  // when the renderer does not say
// The title's and bar's sprites and those of about four levels at the reference size, so going
// back and forth between levels does not make their textures again.
constexpr std::size_t kDefaultTextureBudget = 32u << 20;

// Main thread only, like the textures themselves.
struct TextureKeeping {
  std::size_t budget = kDefaultTextureBudget;
  std::vector<std::string> keptPrefixes;
  std::unordered_set<SpriteImage*> holders;  // sprites with at least one texture
  unsigned long long frame = 1;
};
TextureKeeping& keeping() {
  static TextureKeeping k;
  return k;
}

bool Kept(const std::string& path) {
  for (const std::string& prefix : keeping().keptPrefixes)
    if (path.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

constexpr int kLargestSpriteSide = 8192;   // natural size; the largest shipped sprite is 1280

// Regular files only (a FIFO would block), and never an empty one: SDL has no stream for 0 bytes.
bool ReadFile(const std::string& file, std::string& bytes, std::string& why) {
  std::optional<std::string> text = fs::ReadAllText(file);  // logs why it could not be read
  if (!text) why = fs::Exists(file) ? "cannot read the file" : "no such file";
  else if (text->empty()) why = "the file is empty";
  else if (text->size() > std::size_t(INT_MAX)) why = "the file is too large";
  else bytes = std::move(*text);
  if (why.empty()) return true;
  SDL_SetError("%s", why.c_str());  // the loader's message, as IMG_GetError reports its own
  return false;
}

bool LooksLikeSvg(const std::string& bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!in) return false;
  const bool svg = IMG_isSVG(in);
  SDL_RWclose(in);
  return svg;
}

// The largest side an SVG's root element declares (width, height or the viewBox's size), read
// before decoding: the decoder draws the whole picture at that size, so a file saying
// height="996252" would take gigabytes and minutes.
double DeclaredSvgSide(const std::string& bytes) {
  const std::size_t start = bytes.find("<svg");
  if (start == std::string::npos) return 0;
  const std::string_view tag = std::string_view(bytes).substr(start, bytes.find('>', start) - start);
  double largest = 0;
  // Loosely: the decoder's own attribute reading forgives junk between the name and the number.
  const auto numbersAfter = [&](std::string_view attribute, int count) {
    for (std::size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
      const std::string rest(tag.substr(at + attribute.size(), 200));
      const char* p = rest.c_str();
      for (int skipped = 0; *p && !std::isdigit(static_cast<unsigned char>(*p)) && *p != '.' && skipped < 16; ++skipped) ++p;
      for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p) break;
        largest = std::max(largest, std::fabs(value));
        p = end;
        while (*p == ' ' || *p == ',') ++p;
      }
    }
  };
  numbersAfter("width", 1);
  numbersAfter("height", 1);
  numbersAfter("viewBox", 4);
  return largest;
}

SDL_Surface* Decode(const std::string& bytes, bool isVector, int width, int height) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!in) return nullptr;
  if (!isVector) {
    // Sprites are SVG or PNG; the other decoders SDL_image would try on anything (XCF, BMP, …)
    // are not needed and will allocate whatever sizes a broken header claims.
    SDL_Surface* png = IMG_isPNG(in) ? IMG_LoadPNG_RW(in) : nullptr;
    if (!png && !IMG_isPNG(in)) SDL_SetError("not an SVG or PNG picture");
    SDL_RWclose(in);
    return png;
  }
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(in, width, height);
  SDL_RWclose(in);
  return surface;
}
}  // namespace

float SpriteImage::ScaleStep(float scale) {
  // Scales come out of a chain of float transforms (1.000000119 for a full-screen sprite at the
  // reference size): a scale within this of a step takes that step, not the next one up.
  constexpr float kTolerance = 0.002f;
  for (float step : kScaleSteps)
    if (scale <= step * (1 + kTolerance)) return step;
  return kScaleSteps[std::size(kScaleSteps) - 1];
}

std::shared_ptr<SpriteImage> SpriteImage::Load(const std::string& file, std::string resourcePath) {
  std::string bytes, why;
  if (!ReadFile(file, bytes, why)) {
    LogError("cannot load sprite " + file + ": " + IMG_GetError());
    return nullptr;
  }
  const bool isVector = LooksLikeSvg(bytes);
  if (isVector && DeclaredSvgSide(bytes) > kLargestSpriteSide) {
    LogError("cannot load sprite " + file + ": it declares a size over " + std::to_string(kLargestSpriteSide) +
             " pixels a side");
    return nullptr;
  }
  // The size from the file's header when it says; decoding only for files that do not.
  std::optional<SDL_Point> size = isVector ? SvgSize(bytes) : PngSize(bytes);
  if (!size) {
    SDL_Surface* natural = Decode(bytes, isVector, 0, 0);
    if (!natural) {
      LogError("cannot load sprite " + file + ": " + IMG_GetError());
      return nullptr;
    }
    size = SDL_Point{natural->w, natural->h};
    SDL_FreeSurface(natural);
  }
  return std::shared_ptr<SpriteImage>(
      new SpriteImage(file, std::move(resourcePath), std::move(bytes), isVector, size->x, size->y));
}

void SpriteImage::SetTextureBudget(std::size_t bytes) { keeping().budget = bytes; }

std::size_t SpriteImage::textureBudget() { return keeping().budget; }

void SpriteImage::KeepTexturesUnder(std::string prefix) {
  auto& kept = keeping().keptPrefixes;
  if (std::find(kept.begin(), kept.end(), prefix) == kept.end()) kept.push_back(std::move(prefix));
}

std::size_t SpriteImage::AllTextureBytes() {
  std::size_t bytes = 0;
  for (const SpriteImage* sprite : keeping().holders) bytes += sprite->textureBytes();
  return bytes;
}

void SpriteImage::EndFrame() {
  auto& k = keeping();
  std::size_t total = AllTextureBytes();
  if (total > k.budget) {
    std::vector<SpriteImage*> released;
    for (SpriteImage* sprite : k.holders)
      if (sprite->lastDrawnFrame_ < k.frame && !Kept(sprite->resourcePath_)) released.push_back(sprite);
    std::sort(released.begin(), released.end(),
              [](const SpriteImage* a, const SpriteImage* b) { return a->lastDrawnFrame_ < b->lastDrawnFrame_; });
    for (SpriteImage* sprite : released) {
      if (total <= k.budget) break;
      total -= sprite->textureBytes();
      sprite->ReleaseTextures();
    }
  }
  ++k.frame;
}

SpriteImage::~SpriteImage() { keeping().holders.erase(this); }

void SpriteImage::ReleaseTextures() {
  textures_.clear();
  keeping().holders.erase(this);
}

std::size_t SpriteImage::textureBytes() const {
  std::size_t bytes = 0;
  for (const CachedTexture& cached : textures_) bytes += cached.texture.bytes();
  return bytes;
}

std::shared_ptr<SpriteImage> SpriteImage::FromPixels(const RgbaImage& image, std::string name) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4)
    return nullptr;
  auto sprite = std::shared_ptr<SpriteImage>(new SpriteImage(name, name, {}, false, image.width, image.height));
  sprite->pixels_ = image.rgba;
  return sprite;
}

SpriteImage::SpriteImage(std::string file, std::string resourcePath, std::string bytes, bool isVector, int width,
                         int height)
    : file_(std::move(file)),
      resourcePath_(std::move(resourcePath)),
      bytes_(std::move(bytes)),
      isVector_(isVector),
      width_(width),
      height_(height) {}

float SpriteImage::StepFor(SDL_Renderer* renderer, float scale) const {
  if (!isVector_) return 1.0f;
  SDL_RendererInfo info{};
  int largest = kLargestTextureSide;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    largest = std::min(info.max_texture_width, info.max_texture_height);
  const float wanted = ScaleStep(scale);
  float step = 1.0f;
  for (float candidate : kScaleSteps)
    if (candidate <= wanted && float(std::max(width_, height_)) * candidate <= float(largest)) step = candidate;
  return step;
}

SDL_Surface* SpriteImage::Rasterise(float step) const {
  if (!pixels_.empty()) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < height_; ++y)
      std::copy_n(pixels_.data() + std::size_t(y) * width_ * 4, std::size_t(width_) * 4,
                  static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch);
    return surface;
  }
  if (!isVector_) return Decode(bytes_, false, 0, 0);
  const int width = int(std::ceil(width_ * step)), height = int(std::ceil(height_ * step));
  if (SDL_Surface* kept = SpriteDiskCache::Load(bytes_, width, height)) return kept;
  SDL_Surface* surface = Decode(bytes_, true, width, height);
  if (surface) SpriteDiskCache::Store(bytes_, surface);
  return surface;
}

SDL_Texture* SpriteImage::TextureFor(SDL_Renderer* renderer, float scale) {
  if (!renderer) return nullptr;
  lastDrawnFrame_ = keeping().frame;
  const float step = StepFor(renderer, scale);
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->texture.rendererAlive()) {
      it = textures_.erase(it);
      continue;
    }
    if (it->renderer == renderer && it->step == step) return it->texture.get();
    ++it;
  }

  SDL_Texture* texture = nullptr;
  if (SDL_Surface* surface = Rasterise(step)) {
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  } else {
    LogError("cannot make a texture for sprite " + file_ + ": " + IMG_GetError());
  }
  // A failure is remembered too, so a broken sprite logs once instead of every frame.
  textures_.push_back({renderer, step, OwnedTexture(renderer, texture)});
  keeping().holders.insert(this);
  return texture;
}

}  // namespace engine
