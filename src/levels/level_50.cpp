#include "levels/level_50.hpp"

#include "audio/audio_manager.hpp"

void Level_50::Describe(engine::TypeBuilder<Level_50>& t) {
  t.Field("pmDJ", &Level_50::pmDJ)
      .Field("xp_yc", &Level_50::xp_yc)
      .Field("cooking", &Level_50::cooking)
      .Field("pm_get", &Level_50::pm_get);
}
ENGINE_REGISTER_COMPONENT(Level_50);

namespace {
void PlayMusic(AudioSoundType music) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(music);
}
}  // namespace

void Level_50::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  OnEvent(cooking, 1, [] { PlayMusic(AudioSoundType::gandong); });
  // The packet was hidden at the tap; it is taken by its name.
  OnEnd(pm_get, [this] {
    Take(pmDJ);
    Hide(pm_get);
  });
  OnClick(pmDJ, [this] {
    Hide(pmDJ);
    Show(pm_get);
  });
}

void Level_50::Open() {
  LevelFrame::Open();
  // Already the music when coming from the title: it goes on without a restart.
  PlayMusic(AudioSoundType::bg);
}

void Level_50::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, pmDJ)) {
    Hide(xp_yc);
    Play(cooking);
  }
}
