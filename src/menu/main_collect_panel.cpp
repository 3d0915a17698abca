/*
 * Matches collection records to picture slots: Open hides the panel and wires the back button, and
 * Show hands each record to the slot whose index equals its Id.
 */
#include "menu/main_collect_panel.hpp"

#include "data/data_manage.hpp"
#include "levelplay/ugui_event_listener.hpp"

void MainCollectItem::Describe(engine::TypeBuilder<MainCollectItem>& t) {
  t.Field("index", &MainCollectItem::index).Field("select", &MainCollectItem::select);
}
ENGINE_REGISTER_COMPONENT(MainCollectItem);

void MainCollectItem::Init(const CollectData& collect) {
  if (select) select->SetActive(collect.IsLock);
}

void MainCollectPanel::Describe(engine::TypeBuilder<MainCollectPanel>& t) {
  t.Field("backBtn", &MainCollectPanel::backBtn).Field("collcetList", &MainCollectPanel::collcetList);
}
ENGINE_REGISTER_COMPONENT(MainCollectPanel);

void MainCollectPanel::Open() {
  gameObject().SetActive(false);
  if (backBtn)
    UGUIEventListener::Get(backBtn.get())->onClick =
        UGUIEventListener::VoidDelegate::Bind(this, [this](engine::GameObject*) { Hide(); });
}

void MainCollectPanel::Show() {
  gameObject().SetActive(true);
  // The records lead the search, so a record without a slot is passed over and a slot without a
  // record keeps the cover state it had.
  for (const CollectData& record : DataManage::Instance().collectList)
    for (const auto& slot : collcetList)
      if (slot && slot->index == record.Id) {
        slot->Init(record);
        break;
      }
}

void MainCollectPanel::Hide() { gameObject().SetActive(false); }
