#pragma once
// The overlay on every level: the inventory bar along the bottom, the level badge, the hint and
// menu buttons, the arrows of a wide background and the pick-up panel. One instance at a time;
// it is built by the first level and moved from level to level, each of which syncs it.
//
// goodsDataList is the level's working copy of the item table (the level's own records first);
// a slot holds a pointer to its record there, so a level that changes a record (most often
// IsUse) changes the item in the bar at once.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/call_back.hpp"
#include "data/goods_data.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/menu_move_panel.hpp"
#include "screens/behavior_wrapper.hpp"

class MenuFrame : public BehaviorWrapper {
 public:
  // Canvas units between neighbouring slots.
  static constexpr float kSlotGap = 6;

  engine::Ref<engine::Text> levelNum;
  engine::Ref<engine::GameObject> levelImg;
  engine::Ref<engine::Image> GoodLogoImg;
  engine::Ref<engine::Image> GoodOkImg;
  engine::Ref<engine::Image> tiShiBtn;
  engine::Ref<engine::GameObject> menuBtn;
  engine::Ref<MenuMovePanel> moveBtnPanel;
  engine::Ref<engine::GameObject> grid;
  engine::Ref<MenuGoodsItem> slotTemplate;
  engine::Ref<engine::GameObject> getGoodsPanel;
  engine::Ref<engine::GameObject> trueBtn;
  engine::Ref<engine::Image> getGoodsIcon;

  // A deque so that slots' pointers into it survive appends.
  std::deque<GoodsData> goodsDataList;
  std::vector<engine::Ref<MenuGoodsItem>> goodsList;
  std::map<std::string, std::shared_ptr<engine::SpriteImage>> goodsSpriteDic;
  // Run when the pick-up panel is confirmed. It belongs to the level that set it: Sync clears it.
  CallBack getCallBack;

  static void Describe(engine::TypeBuilder<MenuFrame>& t);
  // The bar, or null when none is alive.
  static MenuFrame* Instance();

  void Open();
  void Sync();

  // AddGoods(go's name), then deactivates go.
  void AddGoods(engine::GameObject* go);
  void AddGoods(const std::string& goodsName);
  void ResetGoods(const std::string& goodsName);
  void RemoveGoods(MenuGoodsItem* goods);
  void RemoveGoods(const std::string& goodsName);
  // Closes the items up to the left after one is used up: the bar shows four slots, and an item
  // taken while four are held would otherwise wait unseen past them for good. (Removals for a
  // combination leave the gap: the combined item fills the first free slot.)
  void CompactSlots();
  MenuGoodsItem* FindGoods(const std::string& goodsName) const;
  void SetCurLevelText(bool isOn);
  void SetTiShiImage();

  // The first working record of that name, or null.
  GoodsData* FindData(const std::string& goodsName);

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SpriteImage> SetGoodsPenle(const std::string& goodsName);
  std::shared_ptr<engine::SpriteImage> GoodsIcon(const std::string& goodsName);
  void CreateItem(GoodsData* data, std::shared_ptr<engine::SpriteImage> goodsIcon);
  void ComposeItem(const GoodsData& data);
  MenuGoodsItem* GetNewGoodsItem();
  int PickUpNum(const std::string& goodsName) const;

  void OnTrueBtn(engine::GameObject* go);
  void OnTiShiBtn(engine::GameObject* go);
  void OnMenuBtn(engine::GameObject* go);

  static inline engine::Ref<MenuFrame> instance_;
  // The configured pieces per pick-up of each item, from the level's first matching record.
  std::map<std::string, int> pickUpNum_;
};
