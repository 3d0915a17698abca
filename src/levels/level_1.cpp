#include "levels/level_1.hpp"

#include "engine/engine.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/guide_node.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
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
  if (loseAnim) loseAnim->onEndEvent = CallBack::Method(this, &Level_1::OnLose);
  if (cookingAnim) cookingAnim->onEndEvent = CallBack::Method(this, &Level_1::OnCooked);
  if (shuiAnim) shuiAnim->onEndEvent = CallBack::Method(this, &Level_1::OnWaterPoured);
  for (engine::GameObject* go : {d_pm.get(), d_sh.get()})
    if (go) UGUIEventListener::Get(go)->onClick = UGUIEventListener::VoidDelegate::Method(this, &Level_1::TakeGoods);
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
    prefs.SetInt(kGuideShownKey, 1);
    NodeManager::OpenNode<GuideNode>({}, false, true);
  }
}

void Level_1::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (d_sh && goodsName == d_sh->name()) {
    if (shuiAnim) shuiAnim->Play();
  } else if (d_pm && goodsName == d_pm->name()) {
    if (cookingAnim) cookingAnim->Play();
  }
}

void Level_1::OnLose() { OverFrame(false, 0.8f, false); }
void Level_1::OnCooked() { OverFrame(true, 0.8f, false); }

void Level_1::OnWaterPoured() {
  MenuFrame* bar = MenuFrame::Instance();
  GoodsData* record = bar && d_pm ? bar->FindData(d_pm->name()) : nullptr;
  if (record) record->IsUse = true;
}

void Level_1::TakeGoods(engine::GameObject* go) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}
