/*
 * Checks the lifetime of two kinds of singleton. SingletonMono types are components in a world:
 * Instance returns the one registered last or, if there is none, makes one on a child of a shared
 * holder object. Singleton and OVSingleton types are plain objects built on first use. Hook calls
 * and constructor calls are recorded in globals, which the tests read to see what ran and how
 * often.
 */
#include "core/singleton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"

namespace {

std::vector<std::string> g_hooks;

// Is not registered under a name, so its child object is named after the C++ class. The hooks add
// the object's name to show which instance they ran on.
class PantryKeeper : public SingletonMono<PantryKeeper> {
 protected:
  void OnAwake() override { g_hooks.push_back("OnAwake:" + gameObject().name()); }
  void OnStart() override { g_hooks.push_back("OnStart:" + gameObject().name()); }
};

// Registered under a name of its own, which the holder's child takes.
class Dishwasher : public SingletonMono<Dishwasher> {};
// The initialiser does the registering before main starts, so the name is known by the time a test
// first asks for the instance.
[[maybe_unused]] const bool g_dishwasherRegistered = engine::RegisterComponent<Dishwasher>("KitchenDishwasher");

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { g_hooks.clear(); }
  engine::World world;
};

TEST_F(SingletonTest, InstanceMakesOneSurvivingHolderAndABracketNamedChildPerType) {
  EXPECT_TRUE(PantryKeeper::IsNull());
  PantryKeeper* keeper = PantryKeeper::Instance();
  Dishwasher* washer = Dishwasher::Instance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(PantryKeeper::Instance(), keeper);
  EXPECT_FALSE(PantryKeeper::IsNull());

  ASSERT_EQ(world.roots().size(), 1u) << "one holder for every type";
  engine::GameObject* holder = world.roots()[0].get();
  EXPECT_EQ(holder->name(), "SingletonMono");
  EXPECT_TRUE(holder->surviveSceneChange());
  EXPECT_EQ(&keeper->gameObject(), holder->Find("[PantryKeeper]")) << "C++ name without namespaces";
  EXPECT_EQ(&washer->gameObject(), holder->Find("[KitchenDishwasher]")) << "the registered name";
  EXPECT_EQ(holder->childCount(), 2u);
  EXPECT_TRUE(keeper->gameObject().activeSelf());
}

// Registering "second" displaces "first" for good. Once "second" is gone the slot is empty
// although "first" still lives, so Instance builds a third object under the holder. Destroy takes
// effect only when the frame ends, hence the two IsNull checks around RunFrame.
TEST_F(SingletonTest, TheLastCreatedWinsAndADestroyedInstanceIsReplacedOnDemand) {
  auto* first = world.CreateObject("first")->AddComponent<PantryKeeper>();
  auto* second = world.CreateObject("second")->AddComponent<PantryKeeper>();
  EXPECT_EQ(PantryKeeper::Instance(), second);
  EXPECT_EQ(world.FindDeep("SingletonMono"), nullptr) << "a registered instance needs no holder";

  world.Destroy(&second->gameObject());
  EXPECT_FALSE(PantryKeeper::IsNull()) << "still there until the end of the frame";
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(PantryKeeper::IsNull()) << "the earlier one does not take over";
  PantryKeeper* made = PantryKeeper::Instance();
  EXPECT_NE(made, first);
  EXPECT_EQ(made->gameObject().name(), "[PantryKeeper]");
}

// OnAwake has run by the time AddComponent returns, with no frame needed. The second frame shows
// that OnStart is not repeated.
TEST_F(SingletonTest, OnAwakeRunsAtRegistrationAndOnStartBeforeTheFirstFrame) {
  world.CreateObject("keeper")->AddComponent<PantryKeeper>();
  EXPECT_EQ(g_hooks, std::vector<std::string>{"OnAwake:keeper"});
  EXPECT_FALSE(PantryKeeper::IsNull());
  world.RunFrame(1.0 / 60);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"OnAwake:keeper", "OnStart:keeper"}));
}

int g_ledgers = 0;
class Ledger : public Singleton<Ledger> {
  // The constructor is private, so the base class needs friendship to build the one instance.
  friend class Singleton<Ledger>;
  Ledger() { ++g_ledgers; }
};

int g_menus = 0;
class Menu : public Orvek::OVSingleton<Menu> {
  friend class Orvek::OVSingleton<Menu>;
  Menu() { ++g_menus; }
};

// The zero counts show that nothing was built at program start. They are never reset, so no other
// test may touch Ledger or Menu first.
TEST_F(SingletonTest, PlainSingletonsAreMadeOnFirstUseOnly) {
  EXPECT_EQ(g_ledgers, 0);
  EXPECT_EQ(g_menus, 0);
  Ledger& ledger = Ledger::Instance();
  Menu& menu = Menu::SP();
  EXPECT_EQ(&Ledger::Instance(), &ledger);
  EXPECT_EQ(&Menu::SP(), &menu);
  EXPECT_EQ(g_ledgers, 1);
  EXPECT_EQ(g_menus, 1);
}

}  // namespace
