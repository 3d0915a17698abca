/*
 * Switches pages through the record held in TabPageGroup. Start applies the tab's initial isOn and
 * hooks the tap; a tap turns this tab on, turns off the tab and page on record, and records itself
 * last.
 */
#include "ui/tab.hpp"

#include "engine/platform/log.hpp"
#include "levelplay/ugui_event_listener.hpp"

namespace {
void SetActiveIfSet(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}
}  // namespace

void Tab::Describe(engine::TypeBuilder<Tab>& t) {
  t.Field("isOn", &Tab::isOn)
      .Field("targetPage", &Tab::targetPage)
      .Field("tabPageGroup", &Tab::tabPageGroup)
      .Field("selectBackground", &Tab::selectBackground);
}
ENGINE_REGISTER_COMPONENT(Tab);

void Tab::Start() {
  if (!tabPageGroup) engine::LogError("Tab '" + gameObject().path() + "' has no tab page group; it switches only itself");
  Init();
  UGUIEventListener::Get(&gameObject())->onClick += UGUIEventListener::VoidDelegate::Method(this, &Tab::OnClick);
}

void Tab::Init() {
  SetActiveIfSet(targetPage, isOn);
  SetActiveIfSet(selectBackground, isOn);
  // A tab that is off leaves the record alone, so it cannot overwrite the entry of the one that is
  // on.
  if (isOn && tabPageGroup) {
    tabPageGroup->currentSelectTab = this;
    tabPageGroup->currentDisplayPage = targetPage;
  }
}

void Tab::OnClick(engine::GameObject*) {
  // Without this return a second tap would hide the tab's own page below, as that page is the one
  // on record.
  if (tabPageGroup && tabPageGroup->currentSelectTab.get() == this) return;
  isOn = true;
  SetActiveIfSet(targetPage, true);
  SetActiveIfSet(selectBackground, true);
  if (!tabPageGroup) return;
  if (Tab* previous = tabPageGroup->currentSelectTab.get()) {
    previous->isOn = false;
    SetActiveIfSet(previous->selectBackground, false);
  }
  // Must come before the record is overwritten, which would lose the old page.
  SetActiveIfSet(tabPageGroup->currentDisplayPage, false);
  tabPageGroup->currentSelectTab = this;
  tabPageGroup->currentDisplayPage = targetPage;
}
