#pragma once
// One slot of the inventory bar. The player drags its picture (a MenuGoods) up out of the bar;
// released over an armed use zone the item's sound plays, the level's UseGoods runs and one unit
// is used up, released anywhere else the picture goes back (with a short shake and a soft
// sound when it had been lifted out of the bar).

#include <memory>

#include "data/goods_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/text.hpp"
#include "levelplay/menu_goods.hpp"

class MenuGoodsItem : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerClickHandler {
 public:
  // World units the pointer must rise above the slot before the picture leaves the bar, and
  // where the lifted picture sits from the finger so the finger does not hide it.
  static constexpr float kLiftDistance = 0.5f;
  static constexpr engine::Vec2 kFingerOffset{-0.5f, 0.5f};

  engine::Ref<MenuGoods> goods;
  engine::Ref<engine::Image> goodsback;
  engine::Ref<engine::Text> goodsNum;
  // The box an icon is shown in, whatever its picture's size (icons are drawn larger, for the
  // pick-up panel); it keeps its proportions inside.
  engine::Vec2 iconSize{72, 72};
  bool isMove = false;
  engine::Vec3 oldPos{};

  static void Describe(engine::TypeBuilder<MenuGoodsItem>& t);

  // The record held, owned by MenuFrame::goodsDataList; null for a free slot.
  GoodsData* Data() const { return data_; }
  void SetData(GoodsData* data) { data_ = data; }

  void Init();
  void SetGoodsData(GoodsData* goodsData, std::shared_ptr<engine::SpriteImage> goodsIcon);
  void AddGoodsNum(int num);
  void UseGoods();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  void SetGoodsSpriteOrPos(const std::shared_ptr<engine::SpriteImage>& goodsIcon);
  void ShowIcon(engine::GameObject* target, const std::shared_ptr<engine::SpriteImage>& goodsIcon) const;
  void RefreshNum();
  void ReturnPicture();
  void RefuseDrop();
  engine::Routine Shake();
  void StopShake();

  GoodsData* data_ = nullptr;
  engine::CoroutineId shake_ = 0;
};
