/*
 * Supports the animation tests with a component that journals its calls, a frame runner with a
 * fixed step, and a throwaway directory used as the resource root. The listener's methods are
 * registered under string names in Describe, and each one ends in Record, so a single list holds
 * the order and the frame of every call.
 */
#include "anim_test_support.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace animtest {

void AnimListener::Describe(engine::TypeBuilder<AnimListener>& t) {
  t.Method("Ping", &AnimListener::Ping)
      .Method("Count", &AnimListener::Count)
      .Method("Speed", &AnimListener::Speed)
      .Method("Say", &AnimListener::Say)
      .Method("Taste", &AnimListener::Taste);
}

void AnimListener::Record(const std::string& method) {
  // A Ping on world frame 3 is stored as "Ping@3". The entry is added before onCall runs, so the
  // callback already finds it in calls.
  calls.push_back(method + "@" + std::to_string(gameObject().world().time().frameCount()));
  if (onCall) onCall(method);
}

ENGINE_REGISTER_COMPONENT(AnimListener);

void RunFrames(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.RunFrame(1.0 / 60.0);
}

std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name, const std::string& json) {
  return engine::AnimationClip::Parse(name, json);
}

AssetsFolder::AssetsFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fk-anim-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real directory name once it succeeds.
  path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  engine::Resources::SetRoot(path_);
}

AssetsFolder::~AssetsFolder() {
  // The root moves back before the directory is deleted, so it never names a folder that is gone.
  engine::Resources::SetRoot("assets");
  std::error_code ec;
  // The error_code overload reports failure without throwing, which matters inside a destructor.
  std::filesystem::remove_all(path_, ec);
}

void AssetsFolder::Write(const std::string& relativePath, const std::string& text) const {
  const std::filesystem::path file = std::filesystem::path(path_) / relativePath;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is written out before
  // Write returns.
  std::ofstream(file) << text;
}

}  // namespace animtest
