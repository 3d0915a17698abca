/*
 * Pins down the text and number conversions of GameTool, its array deletion and its scene helpers.
 * The conversions and the deletion are pure value checks, mostly run from parameter tables, where
 * a new case is one more row. The scene tests build a small engine::World, and the sprite test
 * also needs a GameDataTestEnv to supply an image file. Where bad input is expected to be
 * reported, a LogCapture is opened before the failing call and searched afterwards.
 */
#include "ui/game_tool.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game_data_test_support.hpp"
#include "ui/common_animation.hpp"

namespace {

// isQian also allows the unit 千 for counts from a thousand up: 1500 becomes "1.5千" with it and
// stays "1500" without. From 10000 on, 万 is used even when it is set.
struct NumCase {
  std::int64_t num;
  bool isQian;
  const char* expected;
};

class GameToolNumToStrTest : public ::testing::TestWithParam<NumCase> {};

// The expected texts depend on float precision. 123456789 / 100000000 keeps seven significant
// digits, "1.234568", and 99999999 rounds to 100000000 as a float and so moves up to 亿. Doing the
// sum in double would change both. A negative count is written out in full, whatever its size.
TEST_P(GameToolNumToStrTest, CompactCountsInSinglePrecision) {
  const NumCase c = GetParam();
  EXPECT_EQ(GameTool::NumToStr(c.num, c.isQian), c.expected) << c.num;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GameToolNumToStrTest,
    ::testing::Values(NumCase{12345, false, "1.2345万"}, NumCase{123456789, false, "1.234568亿"},
                      // Already 100000000 once it is a single-precision number.
                      NumCase{99999999, false, "1亿"}, NumCase{1500, true, "1.5千"}, NumCase{1500, false, "1500"},
                      NumCase{999, true, "999"}, NumCase{999, false, "999"}, NumCase{-5000000, true, "-5000000"},
                      NumCase{10000, true, "1万"}, NumCase{0, true, "0"}));

struct GoldCase {
  std::int64_t num;
  const char* expected;
};

class GameToolKeepGoldNumTest : public ::testing::TestWithParam<GoldCase> {};

// Cutting matters just below a step: 12999 / 10000 is 1.2999 and must read "1.2万", not "1.3万".
// Likewise 99999999 stays at "9999.9万", whereas NumToStr gives "1亿" for the same count. A zero
// decimal is dropped, as in "10亿".
TEST_P(GameToolKeepGoldNumTest, CutToOneDecimalNeverRounded) {
  EXPECT_EQ(GameTool::KeepGoldNum(GetParam().num), GetParam().expected) << GetParam().num;
}

INSTANTIATE_TEST_SUITE_P(Counts, GameToolKeepGoldNumTest,
                         ::testing::Values(GoldCase{9999, "9999"}, GoldCase{10000, "1万"}, GoldCase{12345, "1.2万"},
                                           GoldCase{12999, "1.2万"}, GoldCase{12345678, "1234.5万"},
                                           GoldCase{99999999, "9999.9万"}, GoldCase{123456789, "1.2亿"},
                                           GoldCase{1000000000, "10亿"}, GoldCase{0, "0"}));

TEST(GameToolParseTest, ConfigNumbersWriteMinusAsUnderscoreAndBlankIsZero) {
  EXPECT_EQ(GameTool::StrToFloat("_2.5"), -2.5f);
  EXPECT_EQ(GameTool::StrToFloat(" 3.25 "), 3.25f);
  EXPECT_EQ(GameTool::StrToFloat("+1e2"), 100.0f);
  EXPECT_EQ(GameTool::StrToFloat(""), 0.0f);
  EXPECT_EQ(GameTool::StrToInt("   "), 0);
  EXPECT_EQ(GameTool::StrToInt("_12"), -12);
  // The smallest int is written as a difference because 2147483648 does not fit an int, so
  // negating that literal would not give an int.
  EXPECT_EQ(GameTool::StrToInt("_2147483648"), -2147483647 - 1);

  engine::LogCapture log;
  // Blanks around a number are accepted, but not inside it, as in "2 3". The words nan and inf are
  // refused although the standard C parser takes them.
  for (const char* bad : {"abc", "1.5.2", "--1", "nan", "inf", "2 3"}) EXPECT_FALSE(GameTool::StrToFloat(bad)) << bad;
  // 2147483648 is one past the largest int, so overflow counts as a failure and is not wrapped or
  // clamped.
  for (const char* bad : {"3.5", "2147483648", "12a"}) EXPECT_FALSE(GameTool::StrToInt(bad)) << bad;
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'abc' is not a number"));
}

TEST(GameToolParseTest, VectorsFromCommaSeparatedText) {
  using V = engine::Vec3;
  EXPECT_EQ(GameTool::StrToVector3("0"), (V{0, 0, 0}));
  EXPECT_EQ(GameTool::StrToVector3(""), (V{0, 0, 0}));
  EXPECT_EQ(GameTool::StrToVector3("3"), (V{3, 0, 0}));
  // Enclosing quotes and the blanks around a piece are dropped, and missing components become 0. A
  // fourth piece, as in the next case, is ignored.
  EXPECT_EQ(GameTool::StrToVector3("\"1, 2\""), (V{1, 2, 0}));
  EXPECT_EQ(GameTool::StrToVector3("1,2,3,4"), (V{1, 2, 3}));
  EXPECT_EQ(GameTool::StrToVector3("_1,,_0.5"), (V{-1, 0, -0.5f})) << "an empty piece is blank, so 0";
  engine::LogCapture log;
  // One bad piece fails the whole vector; the good ones are not returned.
  EXPECT_FALSE(GameTool::StrToVector3("1,x,3"));
}

TEST(GameToolParseTest, IsNumAndStrToEnum) {
  EXPECT_TRUE(GameTool::IsNum("12.5"));
  EXPECT_TRUE(GameTool::IsNum(" -3 "));
  EXPECT_FALSE(GameTool::IsNum(""));
  EXPECT_FALSE(GameTool::IsNum("_3")) << "the underscore is only for config numbers";
  EXPECT_FALSE(GameTool::IsNum("twelve"));

  // The text must equal the enumerator's name exactly. A miss gives no value and an error in the
  // log, so callers have to test the result before using it.
  EXPECT_EQ(GameTool::StrToEnum<DisappearType>("Disable"), DisappearType::Disable);
  engine::LogCapture log;
  EXPECT_FALSE(GameTool::StrToEnum<DisappearType>("disable")) << "names are case-sensitive";
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'disable' names no value"));
}

struct DeleteCase {
  std::vector<int> source;
  int index, count;
  std::vector<int> expected;
};

class GameToolArrayDeleteAtTest : public ::testing::TestWithParam<DeleteCase> {};

// Deletion does not keep the order. With {0, 1, 2, 3, 4, 5}, index 1 and count 2, slot 1 takes the
// last element 5, slot 2 takes 4, and the array is cut to four: {0, 5, 4, 3}. When fewer elements
// follow the gap than it has slots, only those move: index 2 and count 2 in {0, 1, 2, 3, 4} gives
// {0, 1, 4}.
TEST_P(GameToolArrayDeleteAtTest, TheGapIsFilledFromTheEnd) {
  // The parameter is const and the deletion works in place, so it runs on a copy.
  std::vector<int> array = GetParam().source;
  GameTool::ArrayDeleteAt(array, GetParam().index, GetParam().count);
  EXPECT_EQ(array, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, GameToolArrayDeleteAtTest,
                         ::testing::Values(DeleteCase{{0, 1, 2, 3, 4, 5}, 1, 2, {0, 5, 4, 3}},
                                           DeleteCase{{0, 1, 2, 3, 4}, 2, 2, {0, 1, 4}},
                                           DeleteCase{{0, 1, 2, 3, 4}, 3, 2, {0, 1, 2}},
                                           DeleteCase{{0, 1, 2, 3, 4}, 0, 1, {4, 1, 2, 3}},
                                           DeleteCase{{0, 1, 2}, 0, 3, {}},
                                           // Out of range: logged, unchanged.
                                           DeleteCase{{0, 1, 2}, 2, 2, {0, 1, 2}}));

TEST(GameToolSceneTest, GetOrAddAndAddingByClassName) {
  engine::World world;
  engine::GameObject* go = world.CreateObject("go");
  auto* group = GameTool::GetCom<engine::CanvasGroup>(go);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(GameTool::GetCom<engine::CanvasGroup>(go), group) << "the one it has";

  engine::Component* added = GameTool::AddScript(go, "CommonAnimation");
  EXPECT_NE(dynamic_cast<CommonAnimation*>(added), nullptr);
  // Unlike GetCom, AddScript adds a new component even when the object already has one of that
  // type.
  EXPECT_NE(GameTool::AddScript<CommonAnimation>(go), added);
  EXPECT_EQ(GameTool::AddScript(go, "NoSuchScript"), nullptr);
  // One CanvasGroup and two CommonAnimation: the repeated GetCom and the unknown class name added
  // nothing.
  EXPECT_EQ(go->components().size(), 3u);

  EXPECT_TRUE(GameTool::GetActive(group));
  group->SetEnabled(false);
  EXPECT_FALSE(GameTool::GetActive(group));
  EXPECT_FALSE(GameTool::GetActive(nullptr));

  engine::GameObject* parent = world.CreateObject("parent");
  // The offset makes the position check below meaningful: an object that merely took over its
  // parent's placement would land at x = 100.
  parent->rect().SetLocalPosition({100, 0, 0});
  engine::GameObject* made = GameTool::CreateSceneObject("", parent);
  EXPECT_EQ(made->name(), "GameObject");
  EXPECT_EQ(made->rect().position(), (engine::Vec3{0, 0, 0})) << "the world placement is kept";
  EXPECT_EQ(GameTool::Find<CommonAnimation>(world.CreateObject("root"), "missing"), nullptr);

  GameTool::SetLayer(made, "UI");
  EXPECT_EQ(made->layer(), 5);
  engine::LogCapture log;
  // An unknown layer name leaves the object on the layer it had, 5.
  GameTool::SetLayer(made, "Nowhere");
  EXPECT_EQ(made->layer(), 5);
}

TEST(GameToolSceneTest, SpritesByPathAndAReportedMiss) {
  // Declared before the world, so it is destroyed after it: the assets root and the folder outlast
  // the objects using them.
  GameDataTestEnv env;
  const std::string folder = env.root() + "/assets/Sprites/Com";
  engine::fs::CreateDirectory(folder);
  engine::fs::WriteAllText(folder + "/pan.svg",
                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="30" height="20"/></svg>)");
  engine::World world;
  auto* image = world.CreateObject("img")->AddComponent<engine::Image>();
  // The path is relative to the Sprites folder and has no extension. The final true also resizes
  // the rect to the picture, hence 30 by 20 below.
  GameTool::SetImageSprite(image, "Com/pan", true);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->gameObject().rect().sizeDelta, (engine::Vec2{30, 20}));

  engine::LogCapture log;
  // Kept to show that a miss leaves the old sprite in place and does not clear it.
  const auto before = image->sprite;
  GameTool::SetImageSprite(image, "Com/none", true);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "sprite path error:Com/none"));
  EXPECT_EQ(image->sprite, before);
}

}  // namespace
