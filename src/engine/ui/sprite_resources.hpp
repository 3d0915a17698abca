#pragma once
// Sprites as resources: Resources::Load<SpriteImage>("Sprites/Com/pot") and template fields of
// type std::shared_ptr<SpriteImage> find "Sprites/Com/pot.svg" or ".png" below the assets root.
// The loader is registered when the program starts; calling this again is harmless.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteImage;

void RegisterSpriteLoader();

// The sprites a template names, and those named by the clips it names ("Anims/..."): what
// showing it will draw, near enough to prepare ahead. Missing ones are left out quietly.
std::vector<std::shared_ptr<SpriteImage>> SpritesNamedIn(const std::string& templatePath);

}  // namespace engine
