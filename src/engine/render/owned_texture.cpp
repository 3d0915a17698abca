/*
 * Ties each owned texture to the serial number its renderer had when the texture was wrapped, and
 * keeps a running tally of textures and bytes. Registering a renderer gives it a serial and
 * unregistering removes it; get and reset compare serials before handing out or destroying the
 * texture. A renderer must therefore be registered before its textures are wrapped, or their
 * stored 0 stops matching.
 */
#include "engine/render/owned_texture.hpp"

#include <unordered_map>
#include <utility>

namespace engine {
namespace {
// Serial numbers tell a live renderer from a new one that reused the address of a dead one.
std::unordered_map<SDL_Renderer*, std::uint64_t>& LiveRenderers() {
  static std::unordered_map<SDL_Renderer*, std::uint64_t> renderers;
  return renderers;
}
// Starts at 1 because 0 means not registered.
std::uint64_t g_nextSerial = 1;
TextureTally g_tally;

std::size_t BytesOf(SDL_Texture* texture) {
  int width = 0, height = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return 0;
  return std::size_t(width) * std::size_t(height) * 4;
}

std::uint64_t SerialOf(SDL_Renderer* renderer) {
  const auto& live = LiveRenderers();
  const auto it = live.find(renderer);
  return it == live.end() ? 0 : it->second;
}
}  // namespace

TextureTally LiveTextures() { return g_tally; }

void RegisterRenderer(SDL_Renderer* renderer) { LiveRenderers()[renderer] = g_nextSerial++; }

void UnregisterRenderer(SDL_Renderer* renderer) { LiveRenderers().erase(renderer); }

OwnedTexture::OwnedTexture(SDL_Renderer* renderer, SDL_Texture* texture)
    : renderer_(renderer), texture_(texture), rendererSerial_(SerialOf(renderer)), bytes_(BytesOf(texture)) {
  if (texture_) {
    ++g_tally.count;
    g_tally.bytes += bytes_;
  }
}

OwnedTexture::~OwnedTexture() { reset(); }

// The tally is unchanged: the count moves with the texture, and the emptied source has nothing to
// subtract.
OwnedTexture::OwnedTexture(OwnedTexture&& other) noexcept
    : renderer_(std::exchange(other.renderer_, nullptr)),
      texture_(std::exchange(other.texture_, nullptr)),
      rendererSerial_(std::exchange(other.rendererSerial_, 0)),
      bytes_(std::exchange(other.bytes_, 0)) {}

OwnedTexture& OwnedTexture::operator=(OwnedTexture&& other) noexcept {
  // Without this check, self-assignment would destroy the texture being kept.
  if (this != &other) {
    reset();
    renderer_ = std::exchange(other.renderer_, nullptr);
    texture_ = std::exchange(other.texture_, nullptr);
    rendererSerial_ = std::exchange(other.rendererSerial_, 0);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

// A texture made under serial 3 fails once its renderer is unregistered (0), and still fails if a
// new renderer at that address gets 4.
bool OwnedTexture::rendererAlive() const { return SerialOf(renderer_) == rendererSerial_; }

SDL_Texture* OwnedTexture::get() const { return rendererAlive() ? texture_ : nullptr; }

void OwnedTexture::reset() {
  if (SDL_Texture* texture = get()) SDL_DestroyTexture(texture);
  // Counted off even when the renderer went first: its textures went with it.
  if (texture_) {
    --g_tally.count;
    g_tally.bytes -= bytes_;
  }
  bytes_ = 0;
  renderer_ = nullptr;
  texture_ = nullptr;
  rendererSerial_ = 0;
}

}  // namespace engine
