/*
 * Encodes a picture as PNG or JPEG by giving SDL_image a stream that writes to memory. EncodePng
 * and EncodeJpg supply only the save call; EncodeWith checks the picture, converts it to RGB, runs
 * the call and cleans up. The stream callbacks reach the output vector through the stream's data1
 * pointer, so the vector must outlive the stream.
 */
#include "ui/image_encoding.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

#include "engine/platform/log.hpp"

namespace {

// An SDL stream that appends whatever is written to a byte vector.
size_t AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // SDL expects the number of items written, not bytes; a smaller number would mean a failed
  // write.
  return count;
}
Sint64 StreamSize(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1)->size());
}
Sint64 StreamSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  // Encoders only ask where they are; the stream is always at its end.
  return offset == 0 && whence != RW_SEEK_SET ? StreamSize(stream) : -1;
}
// Frees only the stream structure; the byte vector belongs to EncodeWith.
int CloseStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

template <class Encode>
std::vector<std::uint8_t> EncodeWith(const engine::RgbaImage& image, const char* kind, Encode encode) {
  std::vector<std::uint8_t> out;
  // Four bytes per pixel are required, so a 2 x 2 picture must hold exactly 16. The cast makes the
  // product a size_t calculation rather than an int one.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4) {
    engine::LogError(std::string("cannot encode ") + kind + ": the picture is empty or malformed");
    return out;
  }
  // This surface borrows the picture's pixels without copying them. The const_cast is needed by
  // SDL's signature; the surface is only read, by the conversion below.
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* rgb = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  // The RGB surface has its own pixels, so the borrowed one can go now. SDL_FreeSurface accepts
  // null, which covers a failed creation.
  SDL_FreeSurface(rgba);
  SDL_RWops* stream = rgb ? SDL_AllocRW() : nullptr;
  if (stream) {
    stream->size = StreamSize;
    stream->seek = StreamSeek;
    stream->read = nullptr;
    stream->write = AppendBytes;
    stream->close = CloseStream;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
  }
  const bool encoded = stream && encode(rgb, stream) == 0;
  if (stream) SDL_RWclose(stream);
  SDL_FreeSurface(rgb);
  if (!encoded) {
    engine::LogError(std::string("cannot encode ") + kind + ": " + IMG_GetError());
    // A failed encoder may already have written some bytes; they are dropped so that an empty
    // result means failure.
    out.clear();
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const engine::RgbaImage& image) {
  // The final 0 leaves the stream open, because EncodeWith closes it itself.
  return EncodeWith(image, "PNG", [](SDL_Surface* s, SDL_RWops* dst) { return IMG_SavePNG_RW(s, dst, 0); });
}

std::vector<std::uint8_t> EncodeJpg(const engine::RgbaImage& image, int quality) {
  return EncodeWith(image, "JPEG",
                    [quality](SDL_Surface* s, SDL_RWops* dst) { return IMG_SaveJPG_RW(s, dst, 0, quality); });
}
