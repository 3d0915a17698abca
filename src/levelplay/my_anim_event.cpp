/*
 * Turns the events of an animation clip into game actions and holds back taps while it plays. Play
 * activates the object and restarts the clip; StartEvent or StartEvent1 sets the isInput flag
 * shared through GameController, and EndEvent starts a routine that waits for the frame to be
 * drawn. That routine stops the animator, opens the gate unless a following animation takes it
 * over, applies endState and calls onEndEvent last.
 */
#include "levelplay/my_anim_event.hpp"

#include <algorithm>

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/level_frame.hpp"

void MyAnimEvent::Describe(engine::TypeBuilder<MyAnimEvent>& t) {
  t.Field("startHideGo", &MyAnimEvent::startHideGo)
      .Field("endShowGo", &MyAnimEvent::endShowGo)
      .Field("endState", &MyAnimEvent::endState)
      .Field("needLoopSoundList", &MyAnimEvent::needLoopSoundList)
      .Method("StartEvent", &MyAnimEvent::StartEvent)
      .Method("StartEvent1", &MyAnimEvent::StartEvent1)
      .Method("EndEvent", &MyAnimEvent::EndEvent)
      .Method("Event1", &MyAnimEvent::Event1)
      .Method("Event2", &MyAnimEvent::Event2)
      .Method("Event3", &MyAnimEvent::Event3)
      .Method("PlayAnimSound", &MyAnimEvent::PlayAnimSound)
      .Method("StopAnimSound", &MyAnimEvent::StopAnimSound);
}
ENGINE_REGISTER_COMPONENT(MyAnimEvent);

engine::Animator* MyAnimEvent::MyAnim() {
  if (!myAnim) myAnim = gameObject().GetComponent<engine::Animator>();
  return myAnim.get();
}

// Closing passes whenever a controller exists, while opening is dropped once the shown level is
// over, so an animation that ends late cannot let taps back in.
void MyAnimEvent::SetInputGate(bool isInput) {
  // Without a game controller (tools, single-screen tests) there is no gate to set.
  if (GameController::IsNull() || (isInput && LevelFrame::ShownLevelIsOver())) return;
  GameController::Instance()->isInput = isInput;
}

void MyAnimEvent::Play() {
  gameObject().SetActive(true);
  engine::Animator* anim = MyAnim();
  if (!anim) {
    engine::LogWarning("MyAnimEvent on '" + gameObject().name() + "' has no animator to play");
    return;
  }
  // The end routine leaves the animator off, so a replay has to switch it on again.
  anim->SetEnabled(true);
  const std::string clip = anim->CurrentClipName();
  if (clip.empty()) {
    engine::LogWarning("MyAnimEvent on '" + gameObject().name() + "': its animator plays no clip");
    return;
  }
  anim->Play(clip, -1, 0);
  anim->Update(0);  // the first pose now, never a stale one for a frame
}

void MyAnimEvent::Hide() { gameObject().SetActive(false); }

void MyAnimEvent::HideStartObjects() {
  for (const auto& go : startHideGo)
    if (go) go->SetActive(false);
}

void MyAnimEvent::StartEvent() {
  SetInputGate(false);
  HideStartObjects();
}

void MyAnimEvent::StartEvent1(int isInput) {
  SetInputGate(isInput == 1);
  HideStartObjects();
}

void MyAnimEvent::EndEvent() {
  for (const auto& go : endShowGo)
    if (go) go->SetActive(true);
  // On an inactive object the routine is not started, and then none of the end steps run.
  if (gameObject().activeInHierarchy()) StartCoroutine(MyAnimEnabled());
}

engine::Routine MyAnimEvent::MyAnimEnabled() {
  // The end pose and the endShowGo objects are drawn first.
  co_await engine::WaitForEndOfFrame{};
  if (engine::Animator* anim = MyAnim()) anim->SetEnabled(false);
  // Asked after EndEvent has shown the endShowGo objects, since HandsGateOver counts just those
  // active in the hierarchy.
  if (!HandsGateOver()) SetInputGate(true);
  // Hiding stops this routine only at its next wait, so onEndEvent still runs.
  gameObject().SetActive(endState == MyAnimEndState::show);
  // Comes last so that the callback finds the gate and the active state settled and can change
  // them, for example by calling Play again.
  if (onEndEvent) onEndEvent();
}

// Reads the clip's list of events, so the answer does not depend on whether the closing event has
// fired yet. This object itself, inactive objects and those whose animator is off or has no clip
// do not count.
bool MyAnimEvent::HandsGateOver() const {
  for (const auto& go : endShowGo) {
    if (!go || go.get() == &gameObject() || !go->activeInHierarchy() || !go->GetComponent<MyAnimEvent>()) continue;
    const auto* anim = go->GetComponent<engine::Animator>();
    const engine::AnimationClip* clip = anim && anim->enabled() ? anim->CurrentClip() : nullptr;
    if (!clip) continue;
    // StartEvent1 with 1 keeps taps on and does not count; with 0, or with an argument that is not
    // an int, it does.
    const bool closesGate = std::any_of(clip->events.begin(), clip->events.end(), [](const engine::AnimEvent& e) {
      const int* keepTaps = std::get_if<int>(&e.arg.value);
      return e.method == "StartEvent" || (e.method == "StartEvent1" && !(keepTaps && *keepTaps == 1));
    });
    if (closesGate) return true;
  }
  return false;
}

void MyAnimEvent::Event1() {
  if (onEvent1) onEvent1();
}

void MyAnimEvent::Event2() {
  if (onEvent2) onEvent2();
}

void MyAnimEvent::Event3() {
  if (onEvent3) onEvent3();
}

void MyAnimEvent::PlayAnimSound(AudioSoundType audioSound) {
  const bool isLoop = std::find(needLoopSoundList.begin(), needLoopSoundList.end(), audioSound) != needLoopSoundList.end();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audioSound, isLoop);
}

void MyAnimEvent::StopAnimSound(AudioSoundType audioSound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSound(audioSound);
}
