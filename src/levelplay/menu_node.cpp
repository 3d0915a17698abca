#include "levelplay/menu_node.hpp"

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "core/resources_manager.hpp"
#include "core/util_path.hpp"
#include "levelplay/guide_node.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"

void MenuNode::Describe(engine::TypeBuilder<MenuNode>& t) {
  Node::Describe(t);
  t.Field("resetBtn", &MenuNode::resetBtn)
      .Field("homeBtn", &MenuNode::homeBtn)
      .Field("guideBtn", &MenuNode::guideBtn)
      .Field("dianzanBtn", &MenuNode::dianzanBtn)
      .Field("tishiBtn", &MenuNode::tishiBtn)
      .Field("slider", &MenuNode::slider)
      .Field("soundIcon", &MenuNode::soundIcon)
      .Field("btnList", &MenuNode::btnList);
}
ENGINE_REGISTER_COMPONENT(MenuNode);

void MenuNode::Init() {
  Node::Init();
  // The listener goes on after the slider shows the saved volume, so showing it saves nothing.
  if (slider) {
    if (AudioManager* audio = AudioManager::Instance()) slider->SetValue(audio->SoundValue());
    ShowSoundIcon(slider->value());
    slider->onValueChanged.AddListener(*this, [this](float value) { SetAudioValue(value); });
  }
  if (tishiBtn) {
    const std::string lang = GameController::Instance() ? GameController::Instance()->gameLanguage : std::string();
    // A missing picture is logged by the loader; the image keeps the one it has.
    if (auto sprite = ResourcesManager::Instance()->GetSprite(UtilPath::lang + lang + "_0")) tishiBtn->sprite = sprite;
  }
}

void MenuNode::SetAudioValue(float value) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundValue(value);
  ShowSoundIcon(value);
}

void MenuNode::ShowSoundIcon(float value) {
  if (!soundIcon) return;
  // The mixer has 128 volume steps; below half a step the sound rounds to silence.
  constexpr float kSilentBelow = 0.5f / 128;
  const char* picture = value >= kSilentBelow ? "icon_sound_on" : "icon_sound_off";
  if (auto sprite = ResourcesManager::Instance()->GetSprite(UtilPath::com + picture)) soundIcon->sprite = sprite;
}

void MenuNode::Open() {
  Node::Open();
  using Click = UGUIEventListener::VoidDelegate;
  if (homeBtn) UGUIEventListener::Get(homeBtn.get())->onClick = Click::Method(this, &MenuNode::OnHomeBtn);
  if (resetBtn) UGUIEventListener::Get(resetBtn.get())->onClick = Click::Method(this, &MenuNode::OnResetBtn);
  if (guideBtn) UGUIEventListener::Get(guideBtn.get())->onClick = Click::Method(this, &MenuNode::OnGuideBtn);
  if (tishiBtn)
    UGUIEventListener::Get(&tishiBtn->gameObject())->onClick = Click::Method(this, &MenuNode::OnTishiBtn);
  for (const auto& tile : btnList)
    if (tile) UGUIEventListener::Get(tile.get())->onClick = Click::Method(this, &MenuNode::OnOtherGame);
}

void MenuNode::Close(bool) { Node::Close(false); }

void MenuNode::OnHomeBtn(engine::GameObject*) {
  if (FrameManager* frames = FrameManager::Instance()) frames->OpenFrame<MainFrame>(false);
}

void MenuNode::OnResetBtn(engine::GameObject*) {
  if (FrameManager* frames = FrameManager::Instance()) frames->ResetFrame();
}

void MenuNode::OnGuideBtn(engine::GameObject*) { NodeManager::OpenNode<GuideNode>({}, false, true); }

// The hint pop-up belongs to another part of the level code; it is opened by name.
void MenuNode::OnTishiBtn(engine::GameObject*) { NodeManager::OpenNode("GetHintNode", true, true); }

void MenuNode::OnOtherGame(engine::GameObject* go) {
  // Ads: a promotion-tile impression/click report belongs here once the ads SDK is wired.
  if (GameController* game = GameController::Instance()) game->OtherGame(go);
}
