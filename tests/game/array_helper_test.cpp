/*
 * Runs the ArrayHelper searches, extremes and sorts over one small menu whose prices repeat, so
 * that the choice among equal keys shows in the names that come back.
 */
#include "ui/array_helper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Dish {
  std::string name;
  int price = 0;
  // Lets the test compare a failed Find with a default Dish, which is how a miss is reported.
  friend bool operator==(const Dish&, const Dish&) = default;
};

std::vector<std::string> Names(const std::vector<Dish>& dishes) {
  return ArrayHelper::Select(dishes, [](const Dish& d) { return d.name; });
}

// Two dishes cost 3 and two cost 1, so both Max and Min have a tie to settle.
const std::vector<Dish> kMenu{{"soup", 3}, {"tea", 1}, {"stew", 3}, {"rice", 1}, {"cake", 2}};

TEST(ArrayHelperTest, FindAnswersTheFirstMatchAndFindAllAnswersNothingRatherThanEmpty) {
  EXPECT_EQ(ArrayHelper::Find(kMenu, [](const Dish& d) { return d.price == 3; }).name, "soup");
  EXPECT_EQ(ArrayHelper::Find(kMenu, [](const Dish& d) { return d.price > 9; }), Dish{});

  const auto cheap = ArrayHelper::FindAll(kMenu, [](const Dish& d) { return d.price == 1; });
  ASSERT_TRUE(cheap);
  EXPECT_EQ(Names(*cheap), (std::vector<std::string>{"tea", "rice"}));
  EXPECT_FALSE(ArrayHelper::FindAll(kMenu, [](const Dish& d) { return d.price > 9; }));
}

TEST(ArrayHelperTest, MaxAndMinKeepTheEarliestOfEqualKeys) {
  const auto price = [](const Dish& d) { return d.price; };
  EXPECT_EQ(ArrayHelper::Max(kMenu, price).name, "soup");
  EXPECT_EQ(ArrayHelper::Min(kMenu, price).name, "tea");
  // The key may be a text as well: "tea" sorts after the other four names.
  EXPECT_EQ(ArrayHelper::Max(kMenu, [](const Dish& d) { return d.name; }).name, "tea");
}

TEST(ArrayHelperTest, OrderingIsAnInPlaceExchangeSort) {
  std::vector<Dish> dishes = kMenu;
  ArrayHelper::OrderBy(dishes, [](const Dish& d) { return d.price; });
  // Each position is exchanged with every later smaller one, which reorders equal keys.
  EXPECT_EQ(Names(dishes), (std::vector<std::string>{"tea", "rice", "cake", "soup", "stew"}));
  ArrayHelper::OrderByDescending(dishes, [](const Dish& d) { return d.price; });
  EXPECT_EQ(Names(dishes), (std::vector<std::string>{"soup", "stew", "cake", "rice", "tea"}));

  // Position 0 skips b (2 is not smaller than 2) and swaps a with c, giving c, b, a. A stable sort
  // would give c, a, b.
  std::vector<Dish> unstable{{"a", 2}, {"b", 2}, {"c", 1}};
  ArrayHelper::OrderBy(unstable, [](const Dish& d) { return d.price; });
  EXPECT_EQ(Names(unstable), (std::vector<std::string>{"c", "b", "a"}));
}

}  // namespace
