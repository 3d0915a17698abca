/*
 * Start claims the object's click callback, and a tap that gets through the listener plays the
 * listed animations in order, skipping empty references. With once set, the tap also clears that
 * callback.
 */
#include "levelplay/tap_to_play.hpp"

#include "levelplay/ugui_event_listener.hpp"

void TapToPlay::Describe(engine::TypeBuilder<TapToPlay>& t) {
  t.Field("anims", &TapToPlay::anims).Field("once", &TapToPlay::once);
}
ENGINE_REGISTER_COMPONENT(TapToPlay);

void TapToPlay::Start() {
  UGUIEventListener::Get(&gameObject())->onClick = UGUIEventListener::VoidDelegate::Method(this, &TapToPlay::OnClick);
}

void TapToPlay::OnClick(engine::GameObject* go) {
  if (once) UGUIEventListener::Get(go)->onClick = nullptr;
  for (const auto& anim : anims)
    if (anim) anim->Play();
}
