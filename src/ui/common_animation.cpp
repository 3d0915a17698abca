/*
 * Steps an object's position, angles, scale, colour, alpha and size through lists of keys, with
 * one coroutine per channel. Play starts a routine for each list that qualifies; the routine waits
 * out its delay, puts the channel on its first key through Init, then advances once per frame and
 * writes through Apply. The routines share isPause, isStop and isLoop and read them as they run,
 * so a change takes effect midway. A registry of living tweens and a routine count in each let
 * AnyOneShotPlaying answer for all of them.
 */
#include "ui/common_animation.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace {

// Float sums of a step such as 0.2 land just short of 1 (five steps of 0.2f make 0.99999994),
// which would cost a whole extra frame; a step that ends within this fraction of a step from a key
// counts as reaching it.
constexpr double kArrivalSlack = 0.01;
// A paused channel looks at its flags again only this often, in real seconds, so Continue or Stop
// can take about a tenth of a second to show.
constexpr double kPausePollSeconds = 0.1;

// Does not clamp t; PlayAnimation caps progress at 0 and 1 before it gets here.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Two equal keys leave nothing to animate: {5, 5} starts no routine, so no end action runs either.
// {5, 5, 5} does qualify and holds the value for the full time before ending.
template <class T>
bool Qualifies(const std::vector<T>& keys) {
  return keys.size() > 2 || (keys.size() == 2 && !(keys[0] == keys[1]));
}

}  // namespace

void CommonAnimation::Describe(engine::TypeBuilder<CommonAnimation>& t) {
  t.Field("point", &CommonAnimation::point)
      .Field("angle", &CommonAnimation::angle)
      .Field("scale", &CommonAnimation::scale)
      .Field("color", &CommonAnimation::color)
      .Field("alpha", &CommonAnimation::alpha)
      .Field("size", &CommonAnimation::size)
      .Field("pointList", &CommonAnimation::pointList)
      .Field("angleList", &CommonAnimation::angleList)
      .Field("scaleList", &CommonAnimation::scaleList)
      .Field("colorList", &CommonAnimation::colorList)
      .Field("alphaList", &CommonAnimation::alphaList)
      .Field("sizeList", &CommonAnimation::sizeList)
      .Field("pointDelayTime", &CommonAnimation::pointDelayTime)
      .Field("angleDelayTime", &CommonAnimation::angleDelayTime)
      .Field("scaleDelayTime", &CommonAnimation::scaleDelayTime)
      .Field("colorDelayTime", &CommonAnimation::colorDelayTime)
      .Field("alphaDelayTime", &CommonAnimation::alphaDelayTime)
      .Field("sizeDelayTime", &CommonAnimation::sizeDelayTime)
      .Field("time", &CommonAnimation::time)
      .Field("space", &CommonAnimation::space)
      .Field("isLoop", &CommonAnimation::isLoop)
      .Field("isPingPong", &CommonAnimation::isPingPong)
      .Field("isAutoPlay", &CommonAnimation::isAutoPlay)
      .Field("isDisappear", &CommonAnimation::isDisappear)
      .Field("isPause", &CommonAnimation::isPause)
      .Field("isStop", &CommonAnimation::isStop)
      .Field("disType", &CommonAnimation::disType)
      .Method("Play", &CommonAnimation::Play)
      .Method("Stop", &CommonAnimation::Stop)
      .Method("Pause", &CommonAnimation::Pause)
      .Method("Continue", &CommonAnimation::Continue)
      .Method("OverAnim", &CommonAnimation::OverAnim);
}
ENGINE_REGISTER_COMPONENT(CommonAnimation);

namespace {
// Every tween alive, for AnyOneShotPlaying.
std::vector<CommonAnimation*>& AllTweens() {
  // Built on first use, so a tween constructed during static initialisation finds it ready.
  static std::vector<CommonAnimation*> all;
  return all;
}
// Compares addresses without following the pointer, so it may be asked about a tween that has been
// destroyed.
bool Alive(const CommonAnimation* anim) {
  return std::find(AllTweens().begin(), AllTweens().end(), anim) != AllTweens().end();
}
}  // namespace

// A routine's frame can outlive its tween (destroyed with the object): it counts off only a
// tween still alive.
struct CommonAnimation::PlayingChannel {
  CommonAnimation* anim;
  explicit PlayingChannel(CommonAnimation* a) : anim(a) { ++anim->playingChannels_; }
  ~PlayingChannel() {
    if (Alive(anim)) --anim->playingChannels_;
  }
  // A copy would count the same routine off twice.
  PlayingChannel(const PlayingChannel&) = delete;
  PlayingChannel& operator=(const PlayingChannel&) = delete;
};

CommonAnimation::CommonAnimation() { AllTweens().push_back(this); }

// From here on Alive answers false, so a routine frame destroyed later leaves the counter alone.
CommonAnimation::~CommonAnimation() { std::erase(AllTweens(), this); }

bool CommonAnimation::AnyOneShotPlaying() {
  return std::any_of(AllTweens().begin(), AllTweens().end(), [](CommonAnimation* anim) {
    if (anim->playingChannels_ == 0 || anim->isLoop || anim->isPause || !anim->gameObject().activeInHierarchy())
      return false;
    // A tween that only decorates (a tap's ripple, a pop-up's bounce) changes nothing at its end.
    bool endActs = anim->isDisappear;
    // Looks at the end actions of all six channels, including those not running now.
    for (int type = kPoint; type <= kSize && !endActs; ++type) endActs = anim->EndAction(type).hasLiveHandlers();
    return endActs;
  });
}

void CommonAnimation::OnEnable() {
  if (isAutoPlay) Play();
}

// Delays, time and space are passed by value, so changing them later affects only the next Play.
// The key lists and the loop and pause flags are read live.
void CommonAnimation::Play() {
  // Routines of an earlier Play end at their next step, unless a new routine clears the flag first.
  isStop = true;
  // Both arrays follow the order of the channel numbers, kPoint to kSize, because the loop indexes
  // them with type - 1.
  const bool qualifies[] = {Qualifies(pointList), Qualifies(angleList), Qualifies(scaleList),
                            Qualifies(colorList), Qualifies(alphaList), Qualifies(sizeList)};
  const float delays[] = {pointDelayTime, angleDelayTime, scaleDelayTime, colorDelayTime, alphaDelayTime, sizeDelayTime};
  for (int type = kPoint; type <= kSize; ++type) {
    if (!qualifies[type - 1]) continue;
    // Every object has a rectangle here, so the size channel needs nothing added.
    StartCoroutine(PlayAnimation(type, delays[type - 1], time, type == kPoint ? space : Space::Self, 0, 0));
  }
}

// Does not end running routines itself. If the lists are still empty when they resume, one in its
// delay ends quietly and one under way ends through Apply's warning, both without an end action.
void CommonAnimation::Clear() {
  for (int type = kPoint; type <= kSize; ++type) EndAction(type).Clear();
  pointList.clear();
  angleList.clear();
  scaleList.clear();
  colorList.clear();
  alphaList.clear();
  sizeList.clear();
  pointDelayTime = angleDelayTime = scaleDelayTime = colorDelayTime = alphaDelayTime = sizeDelayTime = 0;
  isLoop = false;
  disType = DisappearType::Destroy;
  time = 1;
  isAutoPlay = isDisappear = isPause = isStop = false;
}

std::size_t CommonAnimation::KeyCount(int type) const {
  switch (type) {
    case kPoint: return pointList.size();
    case kAngle: return angleList.size();
    case kScale: return scaleList.size();
    case kColor: return colorList.size();
    case kAlpha: return alphaList.size();
    default: return sizeList.size();
  }
}

// Returns the member itself, so Clear can empty it and a finishing channel can run it.
CallBack& CommonAnimation::EndAction(int type) {
  switch (type) {
    case kPoint: return pointEndAction;
    case kAngle: return angleEndAction;
    case kScale: return scaleEndAction;
    case kColor: return colorEndAction;
    case kAlpha: return alphaEndAction;
    default: return sizeEndAction;
  }
}

void CommonAnimation::SetColor(engine::Color c) {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color = c;
  else if (auto* text = gameObject().GetComponent<engine::Text>()) text->color = c;
}

void CommonAnimation::Init(int type, Space routineSpace) {
  isPause = false;
  isStop = false;
  if (KeyCount(type) == 0) return;
  engine::RectTransform& r = rect();
  switch (type) {
    case kPoint:
      if (routineSpace == Space::World) r.SetPosition(pointList[0]);
      else r.SetLocalPosition(pointList[0]);
      break;
    case kAngle: r.localEulerAngles = angleList[0]; break;
    case kScale: r.localScale = scaleList[0]; break;
    case kColor: SetColor(colorList[0]); break;
    case kAlpha: {
      auto* group = gameObject().GetComponent<engine::CanvasGroup>();
      if (!group) {
        // A group added only for fading must not affect input, while one already there keeps its
        // own flags. Apply only looks the group up, so this has to happen before the first step.
        group = gameObject().AddComponent<engine::CanvasGroup>();
        group->interactable = false;
        group->blocksRaycasts = false;
      }
      group->alpha = alphaList[0];
      break;
    }
    default: break;  // size: the first step starts from the first key anyway
  }
}

bool CommonAnimation::Apply(int type, Space routineSpace, int startIndex, float progress) {
  const auto from = static_cast<std::size_t>(startIndex);
  // The lists are public and may shrink during play. With three keys the valid segments are 0 and
  // 1; adding on the left also avoids unsigned wrap-around when the list is empty.
  if (from + 1 >= KeyCount(type)) {
    engine::LogWarning("CommonAnimation on '" + gameObject().path() + "': channel " + std::to_string(type) +
                       " lost its keys while playing; it stops");
    return false;
  }
  engine::RectTransform& r = rect();
  switch (type) {
    case kPoint: {
      const engine::Vec3 p = Lerp(pointList[from], pointList[from + 1], progress);
      if (routineSpace == Space::World) r.SetPosition(p);
      else r.SetLocalPosition(p);
      break;
    }
    // Angles are blended as plain numbers, not along the shortest turn: from 350 to 10 the
    // midpoint is 180. Write the second key as 370 to turn 20 degrees forward.
    case kAngle: r.localEulerAngles = Lerp(angleList[from], angleList[from + 1], progress); break;
    case kScale: r.localScale = Lerp(scaleList[from], scaleList[from + 1], progress); break;
    case kColor: SetColor(Lerp(colorList[from], colorList[from + 1], progress)); break;
    case kAlpha:
      if (auto* group = gameObject().GetComponent<engine::CanvasGroup>())
        group->alpha = Lerp(alphaList[from], alphaList[from + 1], progress);
      break;
    default: r.sizeDelta = Lerp(sizeList[from], sizeList[from + 1], progress); break;
  }
  return true;
}

engine::Routine CommonAnimation::PlayAnimation(int type, float delayTime, float duration, Space routineSpace,
                                               int startIndex, float startProgress) {
  // Lives in the coroutine frame, so the count drops on every co_return and also when the frame is
  // destroyed early.
  const PlayingChannel playing(this);
  if (delayTime != 0) co_await engine::WaitForSecondsRealtime{delayTime};
  if (KeyCount(type) == 0) co_return;  // emptied during the delay
  Init(type, routineSpace);
  bool isFoward = true;
  double progress = startProgress;
  // Progress per frame within one segment. Three keys and a time of 0.3 give about 0.133, so a
  // segment needs 8 steps; the overshoot is not carried over, making 16 frames in all rather than
  // 15.
  const double speed = 2 * 0.01 * (static_cast<double>(KeyCount(type)) - 1) / duration;
  // Two keys and a time of 0.1 give a speed of 0.2 and a slack of 0.002, so 0.998 already counts
  // as arrived.
  const double slack = speed * kArrivalSlack;
  int count = -1;
  // Init has already written the first key, which stands until the frame ends.
  co_await engine::WaitForEndOfFrame{};

  while (true) {
    bool done = false;
    if (isPause) {
      co_await engine::WaitForSecondsRealtime{kPausePollSeconds};
    } else {
      if (isFoward) {
        progress += speed;
        if (progress >= 1 - slack) progress = 1;
      } else {
        progress -= speed;
        if (progress <= slack) progress = 0;
      }
      // Fixed at the first unpaused step: keys appended later are not visited, and removed ones
      // are caught by Apply.
      if (count < 0) count = static_cast<int>(KeyCount(type));
      if (!Apply(type, routineSpace, startIndex, static_cast<float>(progress))) co_return;

      if ((isFoward && progress >= 1) || (!isFoward && progress <= 0)) {
        progress = isFoward ? 0 : 1;
        // With three keys, segment 0 moves on to 1, and 1 is the last since 1 + 2 is not below 3.
        if (isFoward && startIndex + 2 < count) {
          ++startIndex;
        } else if (!isFoward && startIndex > 0) {
          --startIndex;
        } else if (isLoop) {
          if (isPingPong) {
            if (isFoward) {
              // Turns round on the last segment without repeating the end key. Three keys run
              // through segments 0, 1, 1, 0, then forward again from 0.
              startIndex = count - 2;
              progress = 1;
            } else {
              startIndex = 0;
              progress = 0;
            }
            isFoward = !isFoward;
          } else {
            // The next step lands one speed past the first key, so the loop looks continuous only
            // if the last key equals the first. Looping passes run no end action.
            startIndex = 0;
          }
        } else {
          done = true;
          progress = 1;
          // Runs before isDisappear is read, so the handler can still change what happens to the
          // object.
          if (CallBack& action = EndAction(type)) action();
          // Applies as soon as any one channel finishes, even if others have further to go.
          if (isDisappear) {
            if (disType == DisappearType::Disable) gameObject().SetActive(false);
            else gameObject().world().Destroy(&gameObject());
          }
        }
      }
    }
    // A finished channel ends in either direction: one that finishes going backwards (looping
    // turned off mid ping-pong) would otherwise start over and run its end action every pass.
    if (done || (isFoward ? progress >= 1 : progress <= 0)) co_return;
    // Checked on paused passes too, so Stop works without Continue. A finished channel has already
    // returned above, so a Stop or Play from its end action does not pull it back to the first
    // key.
    if (isStop) {
      Init(type, routineSpace);
      co_return;
    }
    co_await engine::WaitForEndOfFrame{};
  }
}
