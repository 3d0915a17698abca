/*
 * Counts taps in curFrame and shows the sprite at that index. Start shows nothing, so the image
 * keeps its own sprite until the first tap, which moves on to index 1.
 */
#include "ui/swap_button.hpp"

#include "levelplay/ugui_event_listener.hpp"

void SwapButton::Describe(engine::TypeBuilder<SwapButton>& t) {
  t.Field("img", &SwapButton::img).Field("spriteList", &SwapButton::spriteList).Field("loop", &SwapButton::loop);
}
ENGINE_REGISTER_COMPONENT(SwapButton);

void SwapButton::Start() {
  curFrame = 0;
  UGUIEventListener::Get(&gameObject())->onClick += UGUIEventListener::VoidDelegate::Method(this, &SwapButton::OnClick);
}

void SwapButton::Show(int index) {
  if (img) img->sprite = spriteList[static_cast<std::size_t>(index)];
}

void SwapButton::OnClick(engine::GameObject*) {
  ++curFrame;
  const int count = static_cast<int>(spriteList.size());
  if (curFrame < count) {
    Show(curFrame);
    // With three sprites the second tap reaches index 2 and calls back.
    if (curFrame == count - 1 && call) call();
  } else if (loop) {
    curFrame = 0;
    if (count > 0) Show(0);
  }
}
