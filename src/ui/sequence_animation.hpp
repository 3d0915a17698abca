#pragma once
// A flip-book: shows a list of sprites on an image at a fixed rate, forwards, looping or
// ping-ponging, with an action at chosen frames and one when a run that does not loop ends.
// Flips follow game time, at most one per drawn frame.

#include <map>
#include <memory>
#include <vector>

#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"

class SequenceAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> ImageSource;  // the image on the same object unless set
  int mCurFrame = 0;
  float mDelta = 0;  // game time gathered since the last flip
  float FPS = 5;
  std::vector<std::shared_ptr<engine::SpriteImage>> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool PingPong = false;
  bool Loop = false;
  bool isSetNativeSize = true;
  CallBack onPlayEndCall;
  std::map<int, CallBack> diu;  // frame index -> action run when that frame is shown

  static void Describe(engine::TypeBuilder<SequenceAnimation>& t);

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

  // From frame 0, forwards.
  void Play();
  // Runs backwards from the frame shown (starting the run again when none is going).
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  // Resumes from the frame shown (starting the run again when none is going).
  void Continue();
  void Stop();
  void Rewind();
  // One action per frame index; a second one for the same index is refused.
  void AddActionAtFrame(int frame, const CallBack& ua);
  void SetSprite(int idx);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine PlayAnimation(bool fromStart);
  void StartRun(bool fromStart);
  bool Running() const;
  // One flip's worth of bookkeeping; false when a run that does not loop has ended.
  bool Step();

  engine::CoroutineId routine_ = 0;
};
