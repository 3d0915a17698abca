/*
 * Exercises a callback that holds several handlers: adding, comparing, removing and replacing
 * them, and calling it while its list changes or its targets are dead. Method handlers are equal
 * when target and method match, which lets -= find one from a newly built value, whereas a
 * function handler equals only its own copies. A call works on a snapshot of the handlers and
 * skips those tied to a destroyed object.
 */
#include <gtest/gtest.h>

#include "engine/core/callback.hpp"
#include "engine/core/world.hpp"

namespace {

struct Counter : engine::Behaviour {
  int hits = 0;
  void Hit() { ++hits; }
  // Returns true so that a real call can be told from the false an empty callback gives.
  bool Yes() { return true; }
};

using VoidCallback = engine::Callback<void()>;

TEST(CoreCallbackTest, MulticastAssignReplaceAndRemove) {
  engine::World world;
  auto* a = world.CreateObject("a")->AddComponent<Counter>();
  auto* b = world.CreateObject("b")->AddComponent<Counter>();
  VoidCallback cb = VoidCallback::Method(a, &Counter::Hit);
  cb += VoidCallback::Method(b, &Counter::Hit);
  // The same handler may be added twice and then runs twice: one call gives a two hits and b one.
  cb += VoidCallback::Method(a, &Counter::Hit);
  cb();
  EXPECT_EQ(a->hits, 2);
  EXPECT_EQ(b->hits, 1);

  EXPECT_TRUE(VoidCallback::Method(a, &Counter::Hit) == VoidCallback::Method(a, &Counter::Hit));
  EXPECT_FALSE(VoidCallback::Method(a, &Counter::Hit) == VoidCallback::Method(b, &Counter::Hit));
  cb -= VoidCallback::Method(a, &Counter::Hit);
  // Removal takes out one matching handler, not both, so three become two.
  EXPECT_EQ(cb.size(), 2u);

  cb = VoidCallback::Method(b, &Counter::Hit);  // assigning replaces
  cb();
  EXPECT_EQ(a->hits, 2);
  EXPECT_EQ(b->hits, 2);

  auto lambda = VoidCallback::Function([] {});
  VoidCallback copy = lambda;
  EXPECT_TRUE(copy == lambda);
  EXPECT_FALSE(VoidCallback::Function([] {}) == lambda) << "each lambda handler is its own";

  engine::Callback<bool()> question = engine::Callback<bool()>::Method(a, &Counter::Yes);
  EXPECT_TRUE(question());
  // Calling an empty callback is allowed and returns false, where an empty std::function would
  // throw.
  EXPECT_FALSE(engine::Callback<bool()>()());
}

TEST(CoreCallbackTest, HandlerMayClearItsOwnCallbackAndDeadTargetsAreSkipped) {
  engine::World world;
  engine::GameObject* o = world.CreateObject("o");
  auto* c = o->AddComponent<Counter>();
  VoidCallback cb;
  int ran = 0;
  cb = VoidCallback::Function([&] {
    ++ran;
    cb = nullptr;  // clears the callback that is running
  });
  cb += VoidCallback::Method(c, &Counter::Hit);
  cb();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(c->hits, 1) << "the snapshot still runs the rest";
  EXPECT_TRUE(cb.empty());

  cb = VoidCallback::Method(c, &Counter::Hit);
  // Bind ties the lambda to o, so it is skipped once o is destroyed even though the lambda itself
  // never uses o.
  cb += VoidCallback::Bind(o, [&] { ++ran; });
  world.Destroy(o);
  // Completes the pending destruction at once, without running a frame.
  world.FlushDestroys();
  cb();  // would touch a dead object if not skipped (AddressSanitizer watches)
  EXPECT_EQ(ran, 1);
}

}  // namespace
