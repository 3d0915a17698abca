#include "engine/ui/sprite_resources.hpp"

#include "engine/core/resources.hpp"
#include "engine/render/texture_cache.hpp"

namespace engine {

void RegisterSpriteLoader() {
  Resources::RegisterLoader<SpriteImage>({".svg", ".png"}, [](const std::string& file, const std::string& path) {
    return SpriteImage::Load(file, path);
  });
}

namespace {
// Before any template is read, so sprite fields decode without further setup.
[[maybe_unused]] const bool kSpriteLoaderRegistered = (RegisterSpriteLoader(), true);
}  // namespace

}  // namespace engine
