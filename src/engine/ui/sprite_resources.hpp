#pragma once
// Sprites as resources: Resources::Load<SpriteImage>("Sprites/Com/pot") and template fields of
// type std::shared_ptr<SpriteImage> find "Sprites/Com/pot.svg" or ".png" below the assets root.
// The loader is registered when the program starts; calling this again is harmless.

namespace engine {

void RegisterSpriteLoader();

}  // namespace engine
