/*
 * Registers the record that tabs read and update; it has no behaviour itself.
 */
#include "ui/tab_page_group.hpp"

#include "ui/tab.hpp"

void TabPageGroup::Describe(engine::TypeBuilder<TabPageGroup>& t) {
  t.Field("currentDisplayPage", &TabPageGroup::currentDisplayPage).Field("currentSelectTab", &TabPageGroup::currentSelectTab);
}
ENGINE_REGISTER_COMPONENT(TabPageGroup);
