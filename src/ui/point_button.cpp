/*
 * Slides a button sideways on each accepted click, alternating direction, and runs endAction after
 * enough slides. Start hooks OnClick to the object's listener; OnClick blocks further input and
 * calls MoveTo, whose animation reports back to OnMoveEnd, which allows input again.
 */
#include "ui/point_button.hpp"

#include "audio/audio_manager.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "ui/common_animation.hpp"
#include "ui/game_tool.hpp"

void PointButton::Describe(engine::TypeBuilder<PointButton>& t) {
  t.Field("loop", &PointButton::loop)
      .Field("isRight", &PointButton::isRight)
      .Field("moveNum", &PointButton::moveNum)
      .Field("needNum", &PointButton::needNum)
      .Field("audioSound", &PointButton::audioSound)
      .Field("curNum", &PointButton::curNum)
      .Field("isInput", &PointButton::isInput);
}
ENGINE_REGISTER_COMPONENT(PointButton);

void PointButton::Start() {
  UGUIEventListener::Get(&gameObject())->onClick += UGUIEventListener::VoidDelegate::Method(this, &PointButton::OnClick);
}

void PointButton::OnClick(engine::GameObject*) {
  if (!isInput) return;
  isInput = false;
  isRight = !isRight;
  if (audioSound != AudioSoundType::None)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audioSound, false);
  MoveTo();
}

void PointButton::MoveTo() {
  auto* anim = GameTool::GetCom<CommonAnimation>(&gameObject());
  anim->time = kSlideSeconds;
  const engine::Vec3 from = rect().localPosition();
  // OnClick has already flipped isRight: with it now true, x 50 and moveNum 100 slide to -50.
  anim->pointList = {from, {isRight ? from.x - moveNum : from.x + moveNum, from.y, 0}};
  anim->pointEndAction = CallBack::Method(this, &PointButton::OnMoveEnd);
  anim->point = true;
  anim->Play();
}

void PointButton::OnMoveEnd() {
  isInput = true;
  if (loop) return;
  // The test precedes the increment, so starting at curNum 0 with needNum 2 the third slide
  // finishes and unhooks the click.
  if (curNum == needNum) {
    UGUIEventListener::Get(&gameObject())->onClick = nullptr;
    if (endAction) endAction();
  } else {
    ++curNum;
  }
}

// Sets the side without sliding, and runs endAction at once whatever the count.
void PointButton::SetValue(bool isTrue) {
  isRight = isTrue;
  if (endAction) endAction();
}
