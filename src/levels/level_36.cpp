/*
 * Runs a level around one restartable countdown, maTimer, and two facts that decide how it ends:
 * isOn, set when ygAnim finishes, and whether sw_js is active. OnMenChange starts the countdown
 * once isOn is true, and fails the level through maAnim before that. OnMaTimerEnd, OnPmAnimEnd and
 * UseGoods each read sw_js to choose between going on and a closing tween.
 */
#include "levels/level_36.hpp"

void Level_36::Describe(engine::TypeBuilder<Level_36>& t) {
  t.Field("d_dj", &Level_36::d_dj)
      .Field("d_js", &Level_36::d_js)
      .Field("d_pm", &Level_36::d_pm)
      .Field("sw_js", &Level_36::sw_js)
      .Field("sw_pb", &Level_36::sw_pb)
      .Field("sw_sq", &Level_36::sw_sq)
      .Field("sw_xp", &Level_36::sw_xp)
      .Field("menBtn", &Level_36::menBtn)
      .Field("xpComAnim", &Level_36::xpComAnim)
      .Field("majsComAnim", &Level_36::majsComAnim)
      .Field("maComAnim", &Level_36::maComAnim)
      .Field("maAnim", &Level_36::maAnim)
      .Field("cookAnim", &Level_36::cookAnim)
      .Field("djAnim", &Level_36::djAnim)
      .Field("ygAnim", &Level_36::ygAnim)
      .Field("pmAnim", &Level_36::pmAnim)
      .Field("isOn", &Level_36::isOn);
}
ENGINE_REGISTER_COMPONENT(Level_36);

void Level_36::Init() {
  LevelFrame::Init();
  maTimer = std::make_unique<MyTime>(kWakeSeconds, false);
  maTimer->OnEnd = CallBack::Method(this, &Level_36::OnMaTimerEnd);
  PassAtEnd(cookAnim);
  FailAtEnd(maAnim);
  OnEnd(ygAnim, [this] { isOn = true; });
  OnEnd(djAnim, [this] { Play(ygAnim); });
  OnEnd(pmAnim, &Level_36::OnPmAnimEnd);
  OnAlphaEnd(maComAnim, [this] { OverFrame(false, kOverDelay, false); });
  OnAlphaEnd(xpComAnim, [this] { OverFrame(false, kOverDelay, false); });
  TakeOnClick({d_dj, d_js});
  OnClick(d_pm, [this] {
    Play(pmAnim);
    // Holds the countdown while pmAnim runs, so OnMaTimerEnd can't start a tween in the middle of
    // the fetch. OnPmAnimEnd resumes it when sw_js is inactive; otherwise it stays paused behind
    // the ending.
    maTimer->Pause();
  });
  OnClick(ygAnim, [this] { Play(ygAnim); });
  if (menBtn) menBtn->onValueChange = CallBack1<bool>::Method(this, &Level_36::OnMenChange);
}

void Level_36::OnMaTimerEnd() {
  Hide(sw_sq);
  // Init binds no failing end to majsComAnim, so with sw_js active the level goes on; maComAnim
  // ends it, hence the input block in the other branch.
  if (IsActive(sw_js)) {
    PlayTween(majsComAnim);
  } else {
    BlockInput();
    PlayTween(maComAnim);
  }
}

void Level_36::OnPmAnimEnd() {
  if (IsActive(sw_js)) {
    Show(sw_pb);
    // The boy stuck in the glue is an ending: no tap may replay the fetch behind it.
    BlockInput();
    PlayTween(xpComAnim);
  } else {
    Take(d_pm);
    maTimer->Continue();
  }
}

void Level_36::OnMenChange(bool) {
  if (!isOn) {
    Play(maAnim);
  } else {
    maTimer->Start();  // from the beginning, also while it runs
    Show(sw_sq);
  }
}

void Level_36::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, d_pm)) {
    if (IsActive(sw_js)) {
      Play(cookAnim);
    } else {
      // A countdown left running would reach OnMaTimerEnd and play maComAnim a second time.
      CancelMaTimer();
      Show(sw_xp);
      Hide(sw_sq);
      BlockInput();
      PlayTween(maComAnim);
    }
  } else if (ItemIs(goodsName, d_dj)) {
    Play(djAnim);
  } else if (ItemIs(goodsName, d_js)) {
    Show(sw_js);
  }
}

void Level_36::Close() {
  LevelFrame::Close();
  CancelMaTimer();
}

void Level_36::OnDestroy() {
  CancelMaTimer();
  maTimer.reset();  // leaves the timer manager
}

void Level_36::CancelMaTimer() {
  // maTimer is null before Init and again after OnDestroy has reset it.
  if (maTimer) maTimer->Cancel();
}

void Level_36::PlayTween(const engine::Ref<CommonAnimation>& tween) {
  if (!tween) return;
  tween->gameObject().SetActive(true);
  tween->Play();
}
