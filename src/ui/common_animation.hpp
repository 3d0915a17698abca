#pragma once
// The game's one tween: moves an object through key values on up to six channels (position,
// Euler angles, scale, colour, group alpha, rectangle size). Progress is counted in drawn
// frames: one step per drawn frame, so a segment between two keys takes 50 × time / (keys − 1)
// frames whatever the frame rate.
//
//   auto* anim = GameTool::GetCom<CommonAnimation>(go);
//   anim->time = 0.3f;
//   anim->point = true;
//   anim->pointList = {go->rect().localPosition(), target};
//   anim->pointEndAction = CallBack::Method(this, &Level_3::OnArrived);
//   anim->Play();

#include <vector>

#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/enum_traits.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"

enum class DisappearType { Destroy = 0, Disable = 1 };

// Whether positions are in the parent's space or the world's.
enum class Space { World = 0, Self = 1 };

class CommonAnimation : public engine::Behaviour {
 public:
  // Channel numbers the playing routine is started with.
  static constexpr int kPoint = 1, kAngle = 2, kScale = 3, kColor = 4, kAlpha = 5, kSize = 6;

  bool point = false, angle = false, scale = false, color = false, alpha = false, size = false;
  CallBack pointEndAction, angleEndAction, scaleEndAction, colorEndAction, alphaEndAction, sizeEndAction;
  std::vector<engine::Vec3> pointList;
  std::vector<engine::Vec3> angleList;  // local Euler angles, degrees
  std::vector<engine::Vec3> scaleList;
  std::vector<engine::Color> colorList;  // the image's colour, else the text's
  std::vector<float> alphaList;          // the canvas group's alpha
  std::vector<engine::Vec2> sizeList;    // the rectangle's size delta
  float pointDelayTime = 0, angleDelayTime = 0, scaleDelayTime = 0, colorDelayTime = 0, alphaDelayTime = 0,
        sizeDelayTime = 0;  // real-time seconds before the channel starts
  float time = 1;
  Space space = Space::Self;
  bool isLoop = false;
  bool isPingPong = false;
  bool isAutoPlay = false;
  bool isDisappear = false;
  bool isPause = false;
  bool isStop = false;
  DisappearType disType = DisappearType::Destroy;

  static void Describe(engine::TypeBuilder<CommonAnimation>& t);

  // Starts every channel whose list has more than two keys, or two that differ.
  void Play();
  void Stop() { isStop = true; }
  void Pause() { isPause = true; }
  void Continue() { isPause = false; }
  // Ends every running channel at once, leaving the object where it is.
  void OverAnim() { StopAllCoroutines(); }

  CommonAnimation();
  ~CommonAnimation() override;
  CommonAnimation(const CommonAnimation&) = delete;
  CommonAnimation& operator=(const CommonAnimation&) = delete;
  // Some tween on an active object is still on its way to an end that changes the game (an end
  // action, or the object going): scripted play waits for it as it waits for an animation. A
  // channel waiting out its delay counts; looping and paused tweens never finish by themselves,
  // and decorations (a tap's ripple) change nothing, so they do not count.
  static bool AnyOneShotPlaying();
  // Back to the defaults; the channel marks, isPingPong and space are kept.
  void Clear();

 protected:
  void OnEnable() override;

 private:
  engine::Routine PlayAnimation(int type, float delayTime, float duration, Space routineSpace, int startIndex,
                                float startProgress);
  // Puts the channel on its first key and clears isPause and isStop.
  void Init(int type, Space routineSpace);
  // Writes the value between keys startIndex and startIndex + 1 at progress; false when the list
  // no longer has that segment.
  bool Apply(int type, Space space, int startIndex, float progress);
  std::size_t KeyCount(int type) const;
  CallBack& EndAction(int type);
  void SetColor(engine::Color c);
  void SetAlpha(float a);

  struct PlayingChannel;  // counts a channel's routine while it lives
  int playingChannels_ = 0;
};

ENGINE_ENUM_NAMES(DisappearType, {"Destroy", DisappearType::Destroy}, {"Disable", DisappearType::Disable});
ENGINE_ENUM_NAMES(Space, {"World", Space::World}, {"Self", Space::Self});
