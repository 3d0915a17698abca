// Animation clips: parsed and sampled across their length.
#include "engine/anim/animation_clip.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto clip = engine::AnimationClip::Parse("fuzz", fuzz::Text(data, size), "Anims/fuzz.anim.json");
  if (!clip) return 0;
  // A clip of length 2 is sampled at -1, 0, 1, 2 and 3, so each curve is also asked for times
  // before its start and past its end.
  for (const auto& track : clip->tracks)
    for (const auto& curve : track.curves)
      for (double t : {-1.0, 0.0, clip->length / 2, clip->length, clip->length + 1}) {
        curve.Evaluate(t);
        curve.KeyAt(t);
      }
  return 0;
}
