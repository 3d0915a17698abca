#pragma once
// Components, clips and an assets folder shared by the animation tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animatable.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"

namespace animtest {

enum class Flavour { Sweet, Sour = 3 };

// Journals every method an animation event calls as "<method>@<world frame>".
class AnimListener : public engine::Behaviour {
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string& method)> onCall;
  int count = 0;
  float speed = 0;
  std::string said;
  Flavour flavour = Flavour::Sweet;

  void Ping() { Record("Ping"); }
  void Count(int v) { count = v; Record("Count"); }
  void Speed(float v) { speed = v; Record("Speed"); }
  void Say(std::string v) { said = std::move(v); Record("Say"); }
  void Taste(Flavour f) { flavour = f; Record("Taste"); }

  static void Describe(engine::TypeBuilder<AnimListener>& t);

 private:
  void Record(const std::string& method);
};

// A graphic as the drawing layer will offer it to clips.
class FakeGraphic : public engine::Behaviour, public engine::AnimatableColor, public engine::AnimatableSprite {
 public:
  engine::Color color{1, 1, 1, 1};
  std::string sprite;
  engine::Color GetAnimColor() const override { return color; }
  void SetAnimColor(engine::Color c) override { color = c; }
  void SetAnimSprite(const std::string& path) override { sprite = path; }
};

// Runs a callback in the Update of every frame.
class Driver : public engine::Behaviour {
 public:
  std::function<void()> each;

 protected:
  void Update() override {
    if (each) each();
  }
};

// One 60 Hz frame, or several.
void RunFrames(engine::World& world, int frames = 1);

std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name, const std::string& json);

// A fresh assets root for one test, given back to "assets" and removed afterwards.
class AssetsFolder {
 public:
  AssetsFolder();
  ~AssetsFolder();
  AssetsFolder(const AssetsFolder&) = delete;
  AssetsFolder& operator=(const AssetsFolder&) = delete;
  void Write(const std::string& relativePath, const std::string& text) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace animtest

ENGINE_ENUM_NAMES(animtest::Flavour, {"Sweet", animtest::Flavour::Sweet}, {"Sour", animtest::Flavour::Sour});
