// Object templates: parsed, then built into a scene (engine components only: this target links
// the engine alone, so a template cannot start the game) and torn down.
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    engine::Resources::SetRoot(FK_ASSETS_DIR);  // nested templates resolve against the shipped ones
    return true;
  }();
  (void)ready;
  const auto tmpl = engine::Templates::Parse("fuzz", fuzz::Text(data, size));
  if (!tmpl) return 0;
  engine::World world;
  engine::Templates::Instantiate(*tmpl, nullptr, world);
  world.RunFrame(1.0 / 60);
  world.ClearScene();
  world.FlushDestroys();
  return 0;
}
