#pragma once
// A production tool: records what the main camera shows, one picture per rendered frame, as
// numbered PNG files with transparency (<data folder>/PNG_Animations/<object name>/0001.png ...),
// so effects can be turned into frame sequences. Game time advances a fixed 1 / frameRate per
// frame while it records, and stands still while each picture is taken. Transparency comes from
// drawing every frame twice, on black and on white.

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/image_io.hpp"
#include "engine/ui/camera.hpp"

class ParticleToFrame : public engine::Behaviour {
 public:
  std::string folder = "PNG_Animations";
  int frameRate = 25;
  float frameCount = 100;
  int width = 0, height = 0;
  std::string realFolder;
  float originaltimescaleTime = 1;
  float currentTime = 0;
  bool over = false;
  int currentIndex = 0;
  engine::Ref<engine::Camera> exportCamera;

  static void Describe(engine::TypeBuilder<ParticleToFrame>& t);

  // The area (0, 0, width, height) of the render target being drawn into.
  engine::RgbaImage GetTex2D() const;
  // One output pixel from the same place drawn on black and on white: what the backgrounds
  // show through is transparency; the colour is brightened by 0.4 and clamped.
  static SDL_Color ComposePixel(SDL_Color onBlack, SDL_Color onWhite);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine CaptureFrame();
};
