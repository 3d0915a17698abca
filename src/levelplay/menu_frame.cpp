/*
 * Keeps the inventory bar in step with the level being played. Open wires the buttons and ends in
 * Sync, which refills the working item table and empties the slots; a bar moved to another level
 * needs only Sync. A pick-up goes from AddGoods through FindData and ends as a higher count, a
 * filled slot or a combined item. Slots point into goodsDataList, so refilling that list and
 * emptying the slots belong together. Removing an item empties its slot but keeps the slot object
 * for the next item.
 */
#include "levelplay/menu_frame.hpp"

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "core/resources_manager.hpp"
#include "core/util_path.hpp"
#include "data/data_manage.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_template.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/node_manager.hpp"
#include "ui/ui_utils.hpp"

void MenuFrame::Describe(engine::TypeBuilder<MenuFrame>& t) {
  t.Field("levelNum", &MenuFrame::levelNum)
      .Field("levelImg", &MenuFrame::levelImg)
      .Field("GoodLogoImg", &MenuFrame::GoodLogoImg)
      .Field("GoodOkImg", &MenuFrame::GoodOkImg)
      .Field("tiShiBtn", &MenuFrame::tiShiBtn)
      .Field("menuBtn", &MenuFrame::menuBtn)
      .Field("moveBtnPanel", &MenuFrame::moveBtnPanel)
      .Field("grid", &MenuFrame::grid)
      .Field("slotTemplate", &MenuFrame::slotTemplate)
      .Field("getGoodsPanel", &MenuFrame::getGoodsPanel)
      .Field("trueBtn", &MenuFrame::trueBtn)
      .Field("getGoodsIcon", &MenuFrame::getGoodsIcon);
}
ENGINE_REGISTER_COMPONENT(MenuFrame);

namespace {

int CurrentLevel() {
  GameController* controller = GameController::Instance();
  return controller ? controller->CurLevel() : 0;
}

void PlayGoodsGet() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayTempSound(AudioSoundType::goods_get);
}

}  // namespace

MenuFrame* MenuFrame::Instance() { return instance_.get(); }

// Only the registered bar clears the pointer, so destroying a second one does not unregister the
// bar in use.
void MenuFrame::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void MenuFrame::Open() {
  if (!instance_) instance_ = this;
  if (moveBtnPanel) moveBtnPanel->Open();
  if (tiShiBtn)
    UGUIEventListener::Get(&tiShiBtn->gameObject())->onClick =
        UGUIEventListener::VoidDelegate::Method(this, &MenuFrame::OnTiShiBtn);
  if (menuBtn)
    UGUIEventListener::Get(menuBtn.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &MenuFrame::OnMenuBtn);
  GameController* controller = GameController::Instance();
  const std::string lang = controller ? controller->gameLanguage : std::string();
  ResourcesManager* resources = ResourcesManager::Instance();
  // Both sprite names start with the game language; "en", for example, gives "en_get" and "en_ok"
  // after the path. Sync does not reload them.
  if (GoodLogoImg) GoodLogoImg->sprite = resources->GetSprite(UtilPath::lang + lang + "_get");
  if (GoodOkImg) GoodOkImg->sprite = resources->GetSprite(UtilPath::lang + lang + "_ok");
  Sync();
}

void MenuFrame::OnTiShiBtn(engine::GameObject*) { NodeManager::OpenNode("GetHintNode", true, true); }
void MenuFrame::OnMenuBtn(engine::GameObject*) { NodeManager::OpenNode("MenuNode", true, true); }

// The callback runs before the panel closes, so a panel it raises through AddGoods is closed by
// the same tap. It stays set afterwards and runs again at the next confirmation unless Sync or the
// level changes it.
void MenuFrame::OnTrueBtn(engine::GameObject*) {
  if (getCallBack) getCallBack();
  if (getGoodsPanel) getGoodsPanel->SetActive(false);
}

void MenuFrame::Sync() {
  if (trueBtn) UGUIEventListener::Get(trueBtn.get())->onClick = UGUIEventListener::VoidDelegate::Method(this, &MenuFrame::OnTrueBtn);
  // A callback of the level before would act on objects that are gone.
  getCallBack = nullptr;
  SetTiShiImage();
  SetCurLevelText(true);

  // From this clear until the loop at the end of Sync, filled slots still point at records that no
  // longer exist, so no step in between may read a slot's data.
  goodsDataList.clear();
  pickUpNum_.clear();
  if (moveBtnPanel) moveBtnPanel->ShowHide();
  if (getGoodsPanel) getGoodsPanel->SetActive(false);

  // One name can need different settings in different levels; lookups take the first match, so
  // the level's own records go first, then everyone else's, each in table order.
  if (DataManage* data = &DataManage::Instance()) {
    const int cur = CurrentLevel();
    // Pass 0 copies the current level's records, pass 1 all others. On level 7, a table with "key"
    // for level 3, "key" for level 7 and "rope" for level 3 becomes key (7), key (3), rope, so
    // FindData("key") returns the record of level 7.
    for (int pass = 0; pass < 2; ++pass)
      for (const GoodsData& record : data->goodsList) {
        if ((record.CurLevel == cur) != (pass == 0)) continue;
        GoodsData copy = record;
        copy.CurLevel = 0;  // not part of a working copy
        goodsDataList.push_back(std::move(copy));
        // emplace keeps an existing entry, so the first record of a name sets the count, the same
        // record FindData returns. It is stored apart because the working copy's Num changes
        // during play.
        pickUpNum_.emplace(record.IconID, record.Num);
      }
  }
  for (const auto& slot : goodsList)
    if (slot) slot->Init();
}

// The first level record with the current id decides the picture; without one the button gets the
// no-hint sprite.
void MenuFrame::SetTiShiImage() {
  if (!tiShiBtn) return;
  bool hint = false;
  if (DataManage* data = &DataManage::Instance())
    for (const LevelData& record : data->levelList)
      if (record.id == CurrentLevel()) {
        hint = record.hint;
        break;
      }
  tiShiBtn->sprite = ResourcesManager::Instance()->GetSprite(UtilPath::com + (hint ? "tishiyou" : "tishiwu"));
}

void MenuFrame::SetCurLevelText(bool isOn) {
  if (levelImg) levelImg->SetActive(isOn);
  if (levelNum) levelNum->text = std::to_string(CurrentLevel());
}

// The pointer holds until the next Sync clears the list, so it must not be kept from one level to
// the next.
GoodsData* MenuFrame::FindData(const std::string& goodsName) {
  for (GoodsData& record : goodsDataList)
    if (record.IconID == goodsName) return &record;
  return nullptr;
}

int MenuFrame::PickUpNum(const std::string& goodsName) const {
  const auto found = pickUpNum_.find(goodsName);
  return found == pickUpNum_.end() ? 1 : found->second;
}

MenuGoodsItem* MenuFrame::FindGoods(const std::string& goodsName) const {
  for (const auto& slot : goodsList)
    if (slot && slot->Data() && slot->Data()->IconID == goodsName) return slot.get();
  return nullptr;
}

// The lookup adds an empty entry for a new name and fills it at once. A sprite that came back null
// is asked for again on the next call, and Sync leaves the cache alone.
std::shared_ptr<engine::SpriteImage> MenuFrame::GoodsIcon(const std::string& goodsName) {
  auto& icon = goodsSpriteDic[goodsName];
  if (!icon) icon = ResourcesManager::Instance()->GetSprite(UtilPath::goods + goodsName);
  return icon;
}

// Only AddGoods comes through here. Items put back or made by combining take their icon from
// GoodsIcon and so raise no panel.
std::shared_ptr<engine::SpriteImage> MenuFrame::SetGoodsPenle(const std::string& goodsName) {
  std::shared_ptr<engine::SpriteImage> icon = GoodsIcon(goodsName);
  if (getGoodsIcon) UIUtils::AddImage(&getGoodsIcon->gameObject(), icon);
  if (getGoodsPanel) getGoodsPanel->SetActive(true);
  return icon;
}

void MenuFrame::AddGoods(engine::GameObject* go) {
  if (!go) return;
  AddGoods(go->name());
  go->SetActive(false);
}

// The record picks one of three routes: a plain item gets a slot or a higher count, an item with
// ComposeNum above 0 combines with more of its own kind, and any other combinable item waits for
// the different items in ComposeID.
void MenuFrame::AddGoods(const std::string& goodsName) {
  GoodsData* record = FindData(goodsName);
  if (!record) {
    engine::Log("没有数据:" + goodsName);
    return;
  }
  std::shared_ptr<engine::SpriteImage> icon = SetGoodsPenle(goodsName);
  MenuGoodsItem* slot = FindGoods(goodsName);
  if (!record->IsCanCombine) {
    if (!slot) CreateItem(record, icon);
    else slot->AddGoodsNum(PickUpNum(goodsName));
  } else if (record->ComposeNum > 0) {
    if (!slot) {
      CreateItem(record, icon);
    } else {
      slot->AddGoodsNum(PickUpNum(goodsName));
      // With ComposeNum 3 and one piece per pick-up, the first pick-up fills a slot, the second
      // brings the count to 2 and the third to 3, which swaps the slot's item for the combined
      // one.
      if (slot->Data()->Num >= record->ComposeNum) {
        RemoveGoods(goodsName);
        ComposeItem(*record);
      }
    }
  } else {
    // Looks for a partner that is not in the bar yet. With ComposeID {a, b, c} and only a held,
    // picking up b finds c missing, so b gets its own slot; picking up c later finds none missing
    // and combines. The item just taken is left out of the test because it has no slot yet.
    for (const std::string& member : record->ComposeID)
      if (member != goodsName && !FindGoods(member)) {
        CreateItem(record, icon);
        PlayGoodsGet();
        return;
      }
    // An empty ComposeID passes the loop without a missing partner, so it needs this check to be
    // kept as an ordinary item instead of being combined.
    if (record->ComposeID.empty()) {
      CreateItem(record, icon);
    } else {
      // Partners leave first, so the combined item can move into a slot they free. The item just
      // picked up usually has no slot, and its removal then only writes a log line.
      for (const std::string& member : record->ComposeID) RemoveGoods(member);
      ComposeItem(*record);
    }
  }
  PlayGoodsGet();
}

// Goes straight to CreateItem, so the combined item is not itself tested for a further combination
// here.
void MenuFrame::ComposeItem(const GoodsData& data) {
  GoodsData* combined = FindData(data.CombineItemID);
  if (!combined) {
    engine::LogError("没有数据:" + data.CombineItemID);
    return;
  }
  CreateItem(combined, GoodsIcon(combined->IconID));
}

void MenuFrame::CreateItem(GoodsData* data, std::shared_ptr<engine::SpriteImage> goodsIcon) {
  // A record used up earlier in the level starts again from one pick-up.
  if (data->Num < 1) data->Num = PickUpNum(data->IconID);
  MenuGoodsItem* slot = GetNewGoodsItem();
  if (!slot) return;
  slot->SetGoodsData(data, std::move(goodsIcon));
  slot->gameObject().SetActive(true);
}

// Reuses the first empty slot, so gaps fill from the left, and clones the template only when each
// existing slot is taken. The new slot is returned empty; CreateItem fills it.
MenuGoodsItem* MenuFrame::GetNewGoodsItem() {
  for (const auto& slot : goodsList)
    if (slot && !slot->Data()) return slot.get();
  if (!slotTemplate || !grid) {
    engine::LogError("MenuFrame has no slot template or grid");
    return nullptr;
  }
  engine::GameObject* made = engine::Templates::Clone(slotTemplate->gameObject(), grid.get());
  MenuGoodsItem* slot = made ? made->GetComponent<MenuGoodsItem>() : nullptr;
  if (!slot) return nullptr;
  made->SetName("Item" + std::to_string(goodsList.size()));
  // Slots sit in a row from the grid's origin, in making order.
  engine::RectTransform& placed = made->rect();
  // The list does not hold the new slot yet, so its size is the slot's index. With slots 100 wide
  // and a gap of 6, the third one (size 2) is placed at x = 212.
  placed.anchoredPosition = {static_cast<float>(goodsList.size()) * (placed.rect().width + kSlotGap), 0};
  slot->Init();
  made->SetActive(true);
  goodsList.emplace_back(slot);
  return slot;
}

// Skips AddGoods' counting and combining: the item takes a free slot even if another slot already
// holds the same name.
void MenuFrame::ResetGoods(const std::string& goodsName) {
  GoodsData* record = FindData(goodsName);
  if (!record) {
    engine::LogError("没有数据:" + goodsName);
    return;
  }
  CreateItem(record, GoodsIcon(goodsName));
}

// The slot only supplies the name. If two slots hold the same item, the first in the list is
// emptied, whichever was passed.
void MenuFrame::RemoveGoods(MenuGoodsItem* goods) {
  if (goods && goods->Data()) RemoveGoods(goods->Data()->IconID);
}

void MenuFrame::RemoveGoods(const std::string& goodsName) {
  if (MenuGoodsItem* slot = FindGoods(goodsName)) slot->Init();
  else engine::Log("移除的物品不存在");
}

// Moves items left in one pass without changing their order: [A, empty, B, C] becomes [A, B, C,
// empty]. next never runs ahead of i, so a target is either the slot itself or one already emptied
// or passed over, and no item is overwritten.
void MenuFrame::CompactSlots() {
  std::size_t next = 0;  // the leftmost slot not yet filled
  for (std::size_t i = 0; i < goodsList.size(); ++i) {
    MenuGoodsItem* slot = goodsList[i].get();
    if (!slot || !slot->Data()) continue;
    MenuGoodsItem* to = goodsList[next++].get();
    if (to == slot || !to) continue;
    // The record must be read before Init, which empties the slot. The record itself stays in
    // goodsDataList, so the item keeps its count and its IsUse setting.
    GoodsData* data = slot->Data();
    slot->Init();
    to->SetGoodsData(data, GoodsIcon(data->IconID));
    to->gameObject().SetActive(true);
  }
}
