/*
 * Keeps a boolean and two option objects in step: a tap or SetValue changes the value, switches
 * the options, then reports through onValueChange. Start shows the initial state without reporting
 * it.
 */
#include "ui/radio_button.hpp"

#include "audio/audio_manager.hpp"
#include "levelplay/ugui_event_listener.hpp"

void RadioButton::Describe(engine::TypeBuilder<RadioButton>& t) {
  t.Field("once", &RadioButton::once)
      .Field("isTrue", &RadioButton::isTrue)
      .Field("trueOption", &RadioButton::trueOption)
      .Field("falseOption", &RadioButton::falseOption)
      .Field("audioSound", &RadioButton::audioSound);
}
ENGINE_REGISTER_COMPONENT(RadioButton);

void RadioButton::Start() {
  ShowOptions();
  UGUIEventListener::Get(&gameObject())->onClick += UGUIEventListener::VoidDelegate::Method(this, &RadioButton::OnClick);
}

void RadioButton::ShowOptions() {
  if (trueOption) trueOption->SetActive(isTrue);
  if (falseOption) falseOption->SetActive(!isTrue);
}

void RadioButton::OnClick(engine::GameObject*) {
  if (audioSound != AudioSoundType::None)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayTempSound(audioSound, 0, false);
  isTrue = !isTrue;
  ShowOptions();
  onValueChange(isTrue);
  // Runs after the report, so the single permitted tap still reaches onValueChange.
  if (once) Clear();
}

// Empties the object's whole onClick, other handlers included. SetValue still works afterwards,
// since it bypasses the listener.
void RadioButton::Clear() { UGUIEventListener::Get(&gameObject())->onClick = nullptr; }

void RadioButton::SetValue(bool value) {
  isTrue = value;
  ShowOptions();
  onValueChange(isTrue);
}
