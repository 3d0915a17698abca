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
std::uint64_t g_nextSerial = 1;

std::uint64_t SerialOf(SDL_Renderer* renderer) {
  const auto& live = LiveRenderers();
  const auto it = live.find(renderer);
  return it == live.end() ? 0 : it->second;
}
}  // namespace

void RegisterRenderer(SDL_Renderer* renderer) { LiveRenderers()[renderer] = g_nextSerial++; }

void UnregisterRenderer(SDL_Renderer* renderer) { LiveRenderers().erase(renderer); }

OwnedTexture::OwnedTexture(SDL_Renderer* renderer, SDL_Texture* texture)
    : renderer_(renderer), texture_(texture), rendererSerial_(SerialOf(renderer)) {}

OwnedTexture::~OwnedTexture() { reset(); }

OwnedTexture::OwnedTexture(OwnedTexture&& other) noexcept
    : renderer_(std::exchange(other.renderer_, nullptr)),
      texture_(std::exchange(other.texture_, nullptr)),
      rendererSerial_(std::exchange(other.rendererSerial_, 0)) {}

OwnedTexture& OwnedTexture::operator=(OwnedTexture&& other) noexcept {
  if (this != &other) {
    reset();
    renderer_ = std::exchange(other.renderer_, nullptr);
    texture_ = std::exchange(other.texture_, nullptr);
    rendererSerial_ = std::exchange(other.rendererSerial_, 0);
  }
  return *this;
}

bool OwnedTexture::rendererAlive() const { return SerialOf(renderer_) == rendererSerial_; }

SDL_Texture* OwnedTexture::get() const { return rendererAlive() ? texture_ : nullptr; }

void OwnedTexture::reset() {
  if (SDL_Texture* texture = get()) SDL_DestroyTexture(texture);
  renderer_ = nullptr;
  texture_ = nullptr;
  rendererSerial_ = 0;
}

}  // namespace engine
