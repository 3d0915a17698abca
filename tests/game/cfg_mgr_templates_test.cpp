// The four config table managers on small record classes: filing by key, repeated keys, a second
// Init, text that is missing or not a table, and lookups of keys that are not there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/cfg_1group_mgr_template.hpp"
#include "data/cfg_1key_mgr_template.hpp"
#include "data/cfg_2key_mgr_template.hpp"
#include "data/cfg_list_mgr_template.hpp"
#include "data/tab_item.hpp"
#include "engine/platform/log.hpp"

namespace {

// One record type serves all four managers: those with a single key file it by Kitchen, the
// two-key one by Kitchen and then Name, and the list ignores both keys.
struct Dish : Orvek::ITabItemWith2Key<int, std::string> {
  int Kitchen = 0;
  std::string Name;
  int Price = 0;
  int GetKey1() const override { return Kitchen; }
  std::string GetKey2() const override { return Name; }
};

// nlohmann::json finds this function through Dish's namespace, so the two must stay together. A
// missing field takes its default, while an element that is no object throws, which is how the
// text "[1, 2]" comes to be refused.
void from_json(const nlohmann::json& j, Dish& d) {
  if (!j.is_object()) throw std::invalid_argument("not an object");
  d.Kitchen = j.value("Kitchen", 0);
  d.Name = j.value("Name", std::string());
  d.Price = j.value("Price", 0);
}

struct ByKitchen : Orvek::CCfg1KeyMgrTemplate<ByKitchen, int, Dish> {};
struct GroupedByKitchen : Orvek::CCfg1GroupMgrTemplate<GroupedByKitchen, int, Dish> {};
struct ByKitchenAndName : Orvek::CCfg2KeyMgrTemplate<ByKitchenAndName, int, std::string, Dish> {};
struct InFileOrder : Orvek::CCfgListMgrTemplate<InFileOrder, Dish> {};

// Price numbers the rows from 1, so a test can tell which of several rows was kept. Kitchen 3
// occurs three times and the pair (3, soup) twice; tea comes after that repeat and shows whether
// loading stopped there or went on.
constexpr const char* kMenu = R"([
  {"Kitchen": 3, "Name": "soup", "Price": 1},
  {"Kitchen": 1, "Name": "rice", "Price": 2},
  {"Kitchen": 3, "Name": "stew", "Price": 3},
  {"Kitchen": 3, "Name": "soup", "Price": 4},
  {"Kitchen": 2, "Name": "tea", "Price": 5}
])";

// Compares the whole text, and the expected messages keep their {0} marks because the entries are
// recorded with them unfilled.
std::size_t Errors(const engine::LogCapture& log, const std::string& text) {
  std::size_t n = 0;
  for (const auto& e : log.entries()) n += e.level == engine::LogLevel::Error && e.text == text;
  return n;
}

// Expects a table that already holds rows. Missing text is reported as null text even then, so
// that check comes before the one for a second Init. The second text is well formed, yet it must
// leave the size as it was.
template <class Manager>
void ExpectRefusalsAndReload(Manager& table, std::size_t loadedSize) {
  engine::LogCapture log;
  EXPECT_FALSE(table.Init(std::nullopt));
  EXPECT_EQ(Errors(log, "[ERROR] Failed to init TabManager:{0}, text is null"), 1u);
  EXPECT_FALSE(table.Init(R"([{"Kitchen": 9, "Name": "x"}])"));
  EXPECT_EQ(Errors(log, "[ERROR] Failed to init TabManager:{0}, already inited"), 1u);
  EXPECT_EQ(table.ItemTable().size(), loadedSize);
}

// Rows 3 and 4 repeat kitchen 3, which gives the two errors, but Init still succeeds and the soup
// at price 1 stays. The keys come out as 1, 2, 3 although the file has them as 3, 1, 2.
TEST(CfgMgrTemplates, OneKeyKeepsTheFirstOfARepeatedKeyAndRefusesASecondInit) {
  ByKitchen table;
  engine::LogCapture log;
  EXPECT_TRUE(table.Init(kMenu));
  EXPECT_EQ(Errors(log, "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}"), 2u);
  std::vector<int> keys;
  for (const auto& [key, dish] : table.ItemTable()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(table.Has(3));
  EXPECT_EQ(table.GetConfig(3)->Price, 1);
  EXPECT_EQ(table[2]->Name, "tea");
  EXPECT_EQ(table.GetConfig(7), nullptr);
  EXPECT_FALSE(table.Has(7));
  ExpectRefusalsAndReload(table, 3);
}

// The table's size is 3 because it counts kitchens, not the five records inside the groups.
TEST(CfgMgrTemplates, GroupKeepsFileOrderWithinAKey) {
  GroupedByKitchen table;
  EXPECT_TRUE(table.Init(kMenu));
  ASSERT_NE(table.GetGroup(3), nullptr);
  std::vector<int> prices;
  for (const Dish& d : *table[3]) prices.push_back(d.Price);
  EXPECT_EQ(prices, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(table.GetGroup(7), nullptr);
  ExpectRefusalsAndReload(table, 3);
}

// Soup, rice and stew are filed before the second soup ends the load, so the table holds kitchens
// 3 and 1 and never sees tea. Although Init returned false, those rows make a later Init count as
// a second one.
TEST(CfgMgrTemplates, TwoKeyStopsAtARepeatedPairKeepingWhatCameBefore) {
  ByKitchenAndName table;
  engine::LogCapture log;
  EXPECT_FALSE(table.Init(kMenu));
  EXPECT_EQ(Errors(log, "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}"), 1u);
  EXPECT_TRUE(table.Has(3, "stew"));
  EXPECT_EQ(table(3, "soup")->Price, 1);
  EXPECT_EQ(table.GetConfig(2, "tea"), nullptr) << "after the repeat";
  EXPECT_EQ(table.GetConfig(1, "soup"), nullptr);
  EXPECT_EQ(table.GetConfig(9, "soup"), nullptr);
  ASSERT_NE(table[3], nullptr);
  EXPECT_EQ(table[3]->size(), 2u);
  EXPECT_EQ(table[9], nullptr);
  ExpectRefusalsAndReload(table, 2);
}

// Indexes start at 0, so [3] is the second soup, kept here despite its repeated keys, and [5] is
// one past the end and gives null.
TEST(CfgMgrTemplates, ListKeepsEveryRecordInFileOrder) {
  InFileOrder table;
  EXPECT_TRUE(table.Init(kMenu));
  ASSERT_EQ(table.ItemTable().size(), 5u);
  EXPECT_EQ(table[3]->Price, 4);
  EXPECT_EQ(table[5], nullptr);
  ExpectRefusalsAndReload(table, 5);
}

// Text that loads nothing leaves the table empty, so a later Init runs again.
TEST(CfgMgrTemplates, EmptyOrMalformedTextLoadsNothingAndALaterInitRuns) {
  struct Case {
    const char* text;
    bool loaded;
  };
  // An empty array counts as a successful load and logs nothing, but it leaves no rows, so it does
  // not block the next Init either.
  const Case cases[] = {{"[]", true}, {"{\"Kitchen\": 1}", false}, {"[{\"Kitchen\": 1,", false},
                        {"[1, 2]", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ByKitchen table;
    engine::LogCapture log;
    EXPECT_EQ(table.Init(std::string(c.text)), c.loaded);
    EXPECT_TRUE(table.ItemTable().empty());
    // Has to come before the Init with kMenu, whose repeated kitchen writes errors to the same
    // log.
    EXPECT_EQ(log.entries().empty(), c.loaded);
    EXPECT_TRUE(table.Init(kMenu));
    EXPECT_EQ(table.ItemTable().size(), 3u);
  }
}

}  // namespace
