/*
 * Stores rasterised surfaces as files made of a fixed header followed by tightly packed rows, and
 * reads them back. Load and Store derive the same file name from the source bytes' hash and the
 * pixel size; Load then checks the header before it reads any pixels. The folder is the only
 * shared state: each call takes a copy under the mutex and does its file work unlocked.
 */
#include "engine/render/sprite_disk_cache.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/render/draw_signature.hpp"

namespace engine {
namespace {
constexpr char kMagic[4] = {'F', 'K', 'P', 'X'};
// Raise this when the header or row layout changes; Load rejects files with another number.
constexpr std::uint32_t kVersion = 1;

// Written and read as raw memory: six 4-byte fields and one 8-byte field, 32 bytes without
// padding, in the machine's own byte order.
struct Header {
  char magic[4];
  std::uint32_t version;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;  // SDL_PixelFormatEnum of the rows, four bytes a pixel
  std::uint32_t sourceSize;
  std::uint64_t sourceHash;
};

std::mutex g_mutex;
std::string g_folder;

std::uint64_t HashOf(std::string_view source) {
  DrawSignature hash;
  hash.AddBytes(source.data(), source.size());
  return hash.value();
}

std::string FileFor(const std::string& folder, std::string_view source, int width, int height) {
  char name[64];
  // A 64x32 picture gets 16 hex digits followed by "-64x32.px". Even with two ten-digit sizes the
  // name fits the buffer.
  std::snprintf(name, sizeof name, "/%016llx-%dx%d.px", static_cast<unsigned long long>(HashOf(source)), width,
                height);
  return folder + name;
}
}  // namespace

void SpriteDiskCache::SetFolder(std::string folder) {
  std::lock_guard lock(g_mutex);
  g_folder = std::move(folder);
}

std::string SpriteDiskCache::folder() {
  std::lock_guard lock(g_mutex);
  return g_folder;
}

SDL_Surface* SpriteDiskCache::Load(std::string_view source, int width, int height) {
  const std::string dir = folder();
  if (dir.empty() || width <= 0 || height <= 0) return nullptr;
  std::FILE* in = std::fopen(FileFor(dir, source, width, height).c_str(), "rb");
  if (!in) return nullptr;
  Header header{};
  SDL_Surface* surface = nullptr;
  // The name already carries hash and size, but the header is checked as well, so a renamed or
  // foreign file is rejected. The format must have four bytes a pixel because the rows are read as
  // width * 4 bytes.
  if (std::fread(&header, sizeof header, 1, in) == 1 && std::memcmp(header.magic, kMagic, 4) == 0 &&
      header.version == kVersion && header.width == std::uint32_t(width) && header.height == std::uint32_t(height) &&
      header.sourceSize == source.size() && header.sourceHash == HashOf(source) &&
      SDL_BYTESPERPIXEL(header.format) == 4)
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.format);
  bool complete = surface != nullptr;
  if (surface) {
    SDL_LockSurface(surface);
    // Reads row by row, since the new surface's pitch may exceed the packed row; a short file
    // clears complete and the surface is dropped.
    for (int y = 0; complete && y < height; ++y)
      complete = std::fread(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch,
                            std::size_t(width) * 4, 1, in) == 1;
    SDL_UnlockSurface(surface);
  }
  std::fclose(in);
  if (!complete) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SpriteDiskCache::Has(std::string_view source, int width, int height) {
  const std::string dir = folder();
  std::error_code error;
  return !dir.empty() && std::filesystem::exists(FileFor(dir, source, width, height), error);
}

bool SpriteDiskCache::Store(std::string_view source, SDL_Surface* pixels) {
  const std::string dir = folder();
  if (dir.empty() || !pixels || pixels->format->BytesPerPixel != 4) return false;
  std::error_code error, ignored;
  // A failure here is ignored because the fopen below then fails and returns false.
  std::filesystem::create_directories(dir, ignored);
  const std::string file = FileFor(dir, source, pixels->w, pixels->h);
  // Written aside and renamed into place, so a reader never sees half a file.
  const std::string partial = file + "." + std::to_string(getpid()) + "-" +
                              std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())) + ".part";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out) return false;
  const Header header{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]}, kVersion, std::uint32_t(pixels->w),
                      std::uint32_t(pixels->h), pixels->format->format, std::uint32_t(source.size()),
                      HashOf(source)};
  bool written = std::fwrite(&header, sizeof header, 1, out) == 1;
  SDL_LockSurface(pixels);
  for (int y = 0; written && y < pixels->h; ++y)
    written = std::fwrite(static_cast<const std::uint8_t*>(pixels->pixels) + std::size_t(y) * pixels->pitch,
                          std::size_t(pixels->w) * 4, 1, out) == 1;
  SDL_UnlockSurface(pixels);
  // fclose flushes buffered data, so a full disk may only show here; it comes first in the
  // expression so that the file is closed even after a failed write.
  written = std::fclose(out) == 0 && written;
  // Renaming replaces an existing file, so when two threads store the same picture the last one
  // wins.
  if (written) std::filesystem::rename(partial, file, error);
  if (!written || error) std::filesystem::remove(partial, ignored);
  return written && !error;
}

}  // namespace engine
