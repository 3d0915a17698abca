/*
 * Items taken by a tap come back through UseGoods, which plays a clip, and the end of that clip
 * unlocks the next step or decides the level. Init wires those ends; Open offers the guide.
 */
#include "levels/level_1.hpp"

#include "engine/engine.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/guide_node.hpp"
#include "screens/node_manager.hpp"

void Level_1::Describe(engine::TypeBuilder<Level_1>& t) {
  t.Field("d_pm", &Level_1::d_pm)
      .Field("d_sh", &Level_1::d_sh)
      .Field("shuiAnim", &Level_1::shuiAnim)
      .Field("loseAnim", &Level_1::loseAnim)
      .Field("cookingAnim", &Level_1::cookingAnim);
}
ENGINE_REGISTER_COMPONENT(Level_1);

void Level_1::Init() {
  LevelFrame::Init();
  FailAtEnd(loseAnim);
  PassAtEnd(cookingAnim);
  // Tied to the end of the pour, so starting it is not enough to free the noodles.
  OnEnd(shuiAnim, [this] { MakeUsable(d_pm); });
  TakeOnClick({d_pm, d_sh});
}

void Level_1::Open() {
  LevelFrame::Open();
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) {
    engine::LogWarning("Level_1: no preference store, so the guide is not offered");
    return;
  }
  engine::Preferences& prefs = engine->prefs();
  if (!prefs.HasKey(kGuideShownKey)) {
    // Written before the guide opens, so a later visit skips it even if this showing was cut
    // short.
    prefs.SetInt(kGuideShownKey, 1);
    NodeManager::OpenNode<GuideNode>({}, false, true);
  }
}

void Level_1::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, d_sh)) Play(shuiAnim);
  else if (ItemIs(goodsName, d_pm)) Play(cookingAnim);
}
