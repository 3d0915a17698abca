#include "screens/level_preparation.hpp"

#include <string>

#include "core/util_path.hpp"
#include "engine/core/resources.hpp"
#include "engine/engine.hpp"
#include "engine/ui/sprite_resources.hpp"
#include "screens/frame_manager.hpp"

void PrepareLevel(int level) {
  engine::Engine* eng = engine::Engine::Current();
  if (!eng || level <= 0) return;
  const std::string path = "Prefabs/Frames/Levels/" + UtilPath::frameLv + std::to_string(level);
  // Drawn mostly at their natural size on the canvas, so at the canvas's scale.
  eng->spritePreparer().Prepare(engine::SpritesNamedIn(path), FrameManager::canvasScale);
}
