#pragma once
// Base of the fifty level frames. It records the level being played, finds the background
// ("Back") and the input blocker ("Mask"), attaches the inventory bar, scrolls a wide background
// between two pages and ends the level with OverFrame. Levels add their wiring in Init and answer
// UseGoods when an item is dropped on one of their use zones.
//
// The protected verbs below are the words level scripts are written in, so that a level's Init
// reads like its set-up list ("click on d_pm -> take it into the bar", "end of cooking -> pass").
// Every verb skips a reference its template left empty: the content check names those, and a
// level with a missing object must still play as far as it can.

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "audio/audio_sound_type.hpp"
#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "levelplay/my_anim_event.hpp"
#include "screens/frame.hpp"

class CommonAnimation;

class LevelFrame : public Frame {
 public:
  // Backgrounds wider than this scroll between the pages at moveList's x positions.
  static constexpr float kWideBackWidth = 1600;
  static constexpr float kPageX = 375;

  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> mask;
  bool isMove = false;
  std::vector<float> moveList;  // local x of `back` per page, left page first
  CallBack moveAction;          // run when a background scroll ends

  void Init() override;
  void Open() override;
  void Close() override;
  // A level's answer to an item dropped on one of its use zones; the base does nothing.
  virtual void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo);
  virtual void MoveBack(bool isLeft);

  // Ends the level: masks the scene, closes the input gate, plays the jingle and opens the over
  // pop-up after `time` seconds (one more on a pass). Only the first call of a level counts.
  void OverFrame(bool pass, float time, bool isCollect);
  bool IsOver() const { return isOver_; }
  // The level shown has ended: from then on only its over pop-up opens the input gate (when its
  // buttons show), so a clip or a step that ends late lets no tap in during the ending's delay.
  static bool ShownLevelIsOver();

  // The number after the first "_" of the frame's name.
  int GetLevel() const;

 protected:
  using GoRef = engine::Ref<engine::GameObject>;
  using AnimRef = engine::Ref<MyAnimEvent>;
  using Handler = std::function<void()>;
  using ClickHandler = std::function<void(engine::GameObject*)>;

  // The usual wait between an ending's animation and its pop-up.
  static constexpr float kOverDelay = 0.8f;

  // click on x -> h (only while the input gate is open; silent). Replaces x's click handler.
  void OnClick(const GoRef& x, Handler h);
  void OnClick(const GoRef& x, ClickHandler h);
  // click on a's object -> h, for an animation, a radio button or any other component.
  template <class C>
    requires std::is_base_of_v<engine::Component, C>
  void OnClick(const engine::Ref<C>& a, Handler h) {
    if (a) OnClick(GoRef(&a->gameObject()), std::move(h));
  }
  template <class Self>
  void OnClick(const GoRef& x, void (Self::*method)()) {
    OnClick(x, Handler([self = static_cast<Self*>(this), method] { (self->*method)(); }));
  }
  template <class Self>
  void OnClick(const GoRef& x, void (Self::*method)(engine::GameObject*)) {
    OnClick(x, ClickHandler([self = static_cast<Self*>(this), method](engine::GameObject* go) { (self->*method)(go); }));
  }
  // click on x -> take x into the bar, for each x.
  void TakeOnClick(std::initializer_list<GoRef> xs);
  // stop clicks on x.
  void StopClicks(const GoRef& x);

  // end of a -> h (runs after the animation's end, with the input gate open again).
  void OnEnd(const AnimRef& a, Handler h);
  // end of tween t's alpha channel (a fade) -> h; replaces the channel's end action.
  void OnAlphaEnd(CommonAnimation* t, Handler h);
  void OnAlphaEnd(const engine::Ref<CommonAnimation>& t, Handler h) { OnAlphaEnd(t.get(), std::move(h)); }
  template <class Self>
  void OnEnd(const AnimRef& a, void (Self::*method)()) {
    OnEnd(a, Handler([self = static_cast<Self*>(this), method] { (self->*method)(); }));
  }
  // event n (1 to 3) of a -> h: the clip's Event1..Event3 calls. Replaces the event's handler.
  void OnEvent(const AnimRef& a, int n, Handler h);
  // end of a -> OverFrame(pass, delay, isCollect).
  void PassAtEnd(const AnimRef& a, float delay = kOverDelay, bool isCollect = false);
  void FailAtEnd(const AnimRef& a, float delay = kOverDelay, bool isCollect = false);
  // The same, with the collection decided at the moment the animation ends.
  void PassAtEnd(const AnimRef& a, float delay, std::function<bool()> isCollect);

  // take x into the bar: its item goes into a slot and x leaves the scene.
  void Take(const GoRef& x);
  // add item n to the bar; the scene is not touched.
  void AddItem(const std::string& goodsName);
  // put item n (or item x) back into the bar: a used tool comes back, silently and without the
  // pick-up panel; a missing record is logged.
  void PutBack(const std::string& goodsName);
  void PutBack(const GoRef& x);
  // remove item x from the bar.
  void RemoveItem(const GoRef& x);
  // the bar holds item x.
  bool BarHolds(const GoRef& x) const;
  // make item x usable: zones start accepting it. A missing record is logged, since it leaves
  // the level unwinnable.
  void MakeUsable(const GoRef& x);
  void MakeUsable(const std::string& goodsName);

  // the dropped item is x (items are named like the objects they were taken from).
  static bool ItemIs(const std::string& goodsName, const GoRef& x);
  // the zone is x, or is named zoneName.
  static bool ZoneIs(const engine::GameObject* zone, const GoRef& x);
  static bool ZoneIs(const engine::GameObject* zone, const std::string& zoneName);

  // play a (from its first frame); show a (activate it: it runs from its start, after an earlier
  // end too, unless its template switched the animator off); hide a (safe in a's own end).
  static void Play(const AnimRef& a);
  static void Show(const AnimRef& a);
  static void Hide(const AnimRef& a);
  // show / hide x; x is active (its own flag).
  static void Show(const GoRef& x);
  static void Hide(const GoRef& x);
  static bool IsActive(const GoRef& x);
  static bool IsActive(const AnimRef& a);
  // switch on x's own animator (a plain one, not an animation-event object's).
  static void SwitchOnAnimator(const GoRef& x);

  // play sound s once, at the default volume.
  static void PlaySound(AudioSoundType s);
  // after t seconds -> h; skipped if the level has gone by then.
  void After(float seconds, Handler h);
  // after t seconds -> this level's method. The method is the timeout's identity: while one is
  // pending, asking again adds no second one.
  template <class Self>
  void After(float seconds, void (Self::*method)()) {
    AfterCall(seconds, CallBack::Method(static_cast<Self*>(this), method));
  }
  // after t seconds -> play a. a's Play is the timeout's identity (no second one while it waits);
  // skipped if a has gone by then.
  static void PlayAfter(float seconds, const AnimRef& a);
  // cancel the pending timeout of this level's method (only that one; others keep waiting).
  template <class Self>
  void Cancel(void (Self::*method)()) {
    CancelCall(CallBack::Method(static_cast<Self*>(this), method));
  }
  // cancel all timeouts (the table is the game's, not the level's).
  static void CancelAllTimeouts();
  // close / open the input gate.
  static void BlockInput();
  static void OpenInput();

 private:
  static void AfterCall(float seconds, CallBack call);
  static void CancelCall(const CallBack& call);
  void NewMethod();
  void InitMenuFrame();
  int MoveShowHide(bool isLeft);
  void OpenOverNode(bool pass, bool isCollect);

  bool isOver_ = false;
};
