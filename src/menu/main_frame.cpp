/*
 * Sets up the title screen and answers its buttons. Open chooses the language pictures, lets both
 * sub-panels hide and wire themselves, shows the saved sound setting and starts the music. From
 * then on taps drive it: the start button shows the level select and may put the opening story on
 * top, and the select panel calls back into ShowCollect through the pointer it was given.
 */
#include "menu/main_frame.hpp"

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/engine.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "menu/main_collect_panel.hpp"
#include "menu/main_select_panel.hpp"
#include "screens/node_manager.hpp"
#include "sdk/ex_ads_manager.hpp"
#include "ui/game_tool.hpp"

void MainFrame::Describe(engine::TypeBuilder<MainFrame>& t) {
  t.Field("audioBtn", &MainFrame::audioBtn)
      .Field("title", &MainFrame::title)
      .Field("selectTitle", &MainFrame::selectTitle)
      .Field("startBtn", &MainFrame::startBtn)
      .Field("dianZanBtn", &MainFrame::dianZanBtn)
      .Field("openingBtn", &MainFrame::openingBtn)
      .Field("moergameBtn", &MainFrame::moergameBtn)
      .Field("selectPanel", &MainFrame::selectPanel)
      .Field("collectPanel", &MainFrame::collectPanel);
}
ENGINE_REGISTER_COMPONENT(MainFrame);

namespace {
engine::Image* ImageOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::Image>() : nullptr;
}

// English stands in when there are no application services to ask.
engine::SystemLanguage SystemLanguage() {
  engine::AppServices* app = engine::AppServices::Current();
  return app ? app->Language() : engine::SystemLanguage::English;
}

// Adapts an action without arguments to the listener's delegate, which passes the tapped object.
// The action is stored inside the closure, so it outlives this call.
template <class F>
UGUIEventListener::VoidDelegate OnTap(const engine::Object* owner, F&& fn) {
  return UGUIEventListener::VoidDelegate::Bind(owner, [fn = std::forward<F>(fn)](engine::GameObject*) { fn(); });
}
}  // namespace

// Both languages must match for a special code: a Korean system running the "ch" game still gets
// "ch".
std::string MainFrame::TitleCode(const std::string& gameLanguage, engine::SystemLanguage systemLanguage) {
  if (gameLanguage == "en" && systemLanguage == engine::SystemLanguage::Korean) return "ko";
  if (gameLanguage == "ch" && systemLanguage == engine::SystemLanguage::ChineseTraditional) return "cht";
  return gameLanguage;
}

std::string MainFrame::GameLanguage() const {
  // Never make a game controller here: a new one would open the menu again as it starts.
  if (!GameController::IsNull()) return GameController::Instance()->gameLanguage;
  return GameController::LanguageCode(SystemLanguage());
}

void MainFrame::Open() {
  Frame::Open();
  EXADSManager::HideBanner(EXADSManager::BannerAdsID);
  const std::string lang = UtilPath::lang + GameLanguage();
  GameTool::SetImageSprite(ImageOf(startBtn), lang + "_ks", true);
  GameTool::SetImageSprite(ImageOf(openingBtn), lang + "_opening", true);
  GameTool::SetImageSprite(selectTitle.get(), lang + "_xg", true);
  SetTitleIcon();
  if (collectPanel) collectPanel->Open();
  if (selectPanel) selectPanel->Open(this);

  AudioManager* audio = AudioManager::Instance();
  // Without an audio manager the toggle shows as not muted, and changing it has no effect on
  // sound.
  if (audioBtn) {
    // Set before listening, so showing the saved setting does not change it.
    audioBtn->SetIsOn(audio && audio->MusicMute());
    audioBtn->onValueChanged.AddListener(*this, [this](bool isOn) { AudioPlay(isOn); });
  }
  if (startBtn) UGUIEventListener::Get(startBtn.get())->onClick = OnTap(this, [this] { ClickStart(); });
  if (openingBtn) UGUIEventListener::Get(openingBtn.get())->onClick = OnTap(this, [] { OpenOpening(); });
  if (moergameBtn) UGUIEventListener::Get(moergameBtn.get())->onClick = OnTap(this, [this] { ClickMoerGame(); });
  if (audio) audio->PlayMusic(AudioSoundType::bg);
  ShowHideBtn(true);
  EXADSManager::HideBanner(EXADSManager::BannerAdsID);
}

// Only the title goes through TitleCode, so on a Korean system the English game uses "ko_1" here
// while the start button uses "en_ks".
void MainFrame::SetTitleIcon() {
  GameTool::SetImageSprite(title.get(), UtilPath::lang + TitleCode(GameLanguage(), SystemLanguage()) + "_1", true);
}

void MainFrame::OpenOpening() { NodeManager::OpenNode(kOpeningNode, true, true); }

void MainFrame::ClickStart() {
  // Shown before the story is considered, so a missing preference store costs the player the story
  // but not the level select.
  if (selectPanel) selectPanel->Show();
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) {
    engine::LogWarning("MainFrame: no preference store, so the opening story is not offered");
    return;
  }
  engine::Preferences& prefs = engine->prefs();
  // The key's presence is what counts, not its value, so even a stored 0 would keep the story from
  // being offered.
  if (DataManage::Instance().GetCurLevel() == 1 && !prefs.HasKey(kOpeningShownKey)) {
    // Set before the pop-up opens, so leaving the story early does not bring it back at the next
    // start.
    prefs.SetInt(kOpeningShownKey, 1);
    OpenOpening();
  }
}

void MainFrame::ShowCollect() {
  if (collectPanel) collectPanel->Show();
}

void MainFrame::ClickMoerGame() {
  if (!GameController::IsNull()) GameController::Instance()->MoerGame();
}

void MainFrame::AudioPlay(bool isOn) {
  // Passed on without inverting, because the toggle's on state already means muted.
  if (AudioManager* audio = AudioManager::Instance()) audio->MuteAllSound(isOn);
}

void MainFrame::ShowHideBtn(bool bo) {
  if (audioBtn) audioBtn->gameObject().SetActive(bo);
  if (startBtn) startBtn->SetActive(bo);
  if (dianZanBtn) dianZanBtn->SetActive(bo);
}
