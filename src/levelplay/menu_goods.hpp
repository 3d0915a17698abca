#pragma once
// The item picture inside a bar slot, dragged out over the scene. Its trigger body arms a use
// zone while it overlaps a scene object named in the item's use targets and the item is usable
// now: the picture then grows by a fifth and its animator's "trigger" shows the highlight.

#include <string>
#include <vector>

#include "data/goods_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/trigger_listener.hpp"

class MenuGoods : public engine::Behaviour, public engine::TriggerListener {
 public:
  static constexpr float kArmedScale = 1.2f;

  engine::Ref<engine::Animator> anim;
  GoodsData* data = nullptr;  // the slot's record, owned by MenuFrame::goodsDataList
  engine::Vec3 initScale{1, 1, 1};
  bool isTrigger = false;
  engine::Ref<engine::GameObject> triggerGo;
  std::vector<std::string> triggers;

  static void Describe(engine::TypeBuilder<MenuGoods>& t);

  void Init(GoodsData* goodsData);
  void Clear();

  void OnTriggerEnter2D(engine::GameObject& other) override;
  void OnTriggerStay2D(engine::GameObject& other) override;
  void OnTriggerExit2D(engine::GameObject* other) override;

 private:
  bool Accepts(const engine::GameObject& zone) const;
  void Arm(engine::GameObject& zone);
};
