#include "ui/click_effects_manager.hpp"

#include <algorithm>

#include "core/resources_manager.hpp"
#include "engine/platform/log.hpp"
#include "screens/frame_manager.hpp"
#include "ui/game_tool.hpp"
#include "ui/ui_utils.hpp"

void ClickEffectsManager::Create(engine::Vec2 mousePos) {
  // Effects of a world that has ended (a new run in the same process) are gone with it.
  std::erase_if(effectList, [](const engine::Ref<ClickEffects>& e) { return !e; });
  auto free = std::find_if(effectList.begin(), effectList.end(),
                           [](const engine::Ref<ClickEffects>& e) { return e->isPlaying; });
  ClickEffects* effect = nullptr;
  if (free == effectList.end()) {
    effect = NewEffect();
    if (!effect) return;
    effect->Play();
    effectList.emplace_back(effect);
  } else {
    effect = free->get();
    effect->Play();
    // Over anything attached to the canvas since it was made, such as a pop-up.
    effect->gameObject().SetAsLastSibling();
  }
  effect->rect().SetLocalPosition({mousePos.x, mousePos.y, 0});
}

ClickEffects* ClickEffectsManager::NewEffect() {
  FrameManager* frames = FrameManager::Instance();
  ResourcesManager* resources = ResourcesManager::Instance();
  if (!frames || !frames->canvas || !resources) {
    engine::LogError("ClickEffectsManager: there is no canvas to show a click effect on");
    return nullptr;
  }
  engine::GameObject* go = resources->GetSceneObject("ClickEffects", "ClickEffects", nullptr);
  if (!go) {
    engine::LogError("ClickEffectsManager: there is no template 'ClickEffects'");
    return nullptr;
  }
  UIUtils::AttachAndReset(go, &frames->canvas->gameObject());
  return GameTool::GetCom<ClickEffects>(go);
}
