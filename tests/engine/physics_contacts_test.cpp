/*
 * Steps the contact system frame by frame and compares everything the objects heard in each frame.
 * Boxes come from ContactScene, and its Frame runs one frame and returns the entries of that
 * frame. An entry such as "zone enter body" reads listener, event, other object. Lists are
 * compared in order, so these tests also fix the order in which contacts are delivered.
 */
#include <gtest/gtest.h>

#include "physics_test_support.hpp"

using engine::GameObject;
using engine::Vec2;
using physicstest::ContactScene;
using physicstest::Probe;
using Heard = std::vector<std::string>;

namespace {

TEST(PhysicsContacts, BodyMovingAcrossZonesStartsKeepsAndStopsTouching) {
  ContactScene s;
  s.Box("left", {0, 0}, {100, 100});
  s.Box("right", {200, 0}, {100, 100});
  // The last argument gives this box a Rigidbody2D; the two zones have none.
  GameObject* body = s.Box("body", {-200, 0}, {100, 100}, true);
  struct Step {
    float x;
    Heard heard;
  };
  // All boxes are 100 wide, so left covers -50 to 50 and right covers 150 to 250. At -60 the body
  // spans -110 to -10 and overlaps left; at 90 it spans 40 to 140, still on left and not yet on
  // right.
  const Step steps[] = {
      {-200, {}},
      {-60, {"left enter body", "body enter left"}},
      {0, {"left stay body", "body stay left"}},
      {90, {"left stay body", "body stay left"}},
      // From one zone into the next within a frame: the old one is left first.
      {200, {"left exit body", "body exit left", "right enter body", "body enter right"}},
      {400, {"right exit body", "body exit right"}},
      {0, {"left enter body", "body enter left"}},
  };
  for (const Step& step : steps) {
    body->rect().anchoredPosition.x = step.x;
    EXPECT_EQ(s.Frame(), step.heard) << "body at x = " << step.x;
  }
}

TEST(PhysicsContacts, PairsNeedADifferentBodyOnOneSideAndATriggerOnOne) {
  // The rule behind the table: at least one side must have a body and at least one side must be a
  // trigger. It does not matter whether the same side is both.
  struct Case {
    const char* what;
    bool bodyA, bodyB, triggerA, triggerB;
    bool touch;
  };
  const Case cases[] = {
      {"body and static trigger", true, false, true, true, true},
      {"two bodies", true, true, true, true, true},
      {"trigger body and solid zone", true, false, true, false, true},
      {"solid body and trigger zone", true, false, false, true, true},
      {"two static triggers", false, false, true, true, false},
      {"nothing is a trigger", true, false, false, false, false},
  };
  for (const Case& c : cases) {
    ContactScene s;
    GameObject* a = s.Box("a", {0, 0}, {100, 100}, c.bodyA);
    // Box a spans -50 to 50 and b spans 0 to 100, so they overlap in every case and only the flags
    // decide.
    GameObject* b = s.Box("b", {50, 0}, {100, 100}, c.bodyB);
    a->GetComponent<engine::BoxCollider2D>()->isTrigger = c.triggerA;
    b->GetComponent<engine::BoxCollider2D>()->isTrigger = c.triggerB;
    EXPECT_EQ(s.Frame(), (c.touch ? Heard{"a enter b", "b enter a"} : Heard{})) << c.what;
  }
}

TEST(PhysicsContacts, CollidersBelowABodyBelongToItAndEveryListenerHears) {
  ContactScene s;
  GameObject* item = s.world.CreateObject("item");
  item->AddComponent<engine::Rigidbody2D>();
  // The two pictures have no body of their own and count as parts of the one on item. That lets
  // them touch the zone, but not each other, although they overlap.
  s.Box("picture", {0, 0}, {100, 100}, false, item);
  s.Box("shadow", {10, 0}, {100, 100}, false, item);
  GameObject* zone = s.Box("zone", {40, 0}, {20, 20});
  // Box has already put one Probe on the zone. This second one writes to the same journal, so each
  // zone entry appears twice.
  zone->AddComponent<Probe>()->journal = &s.journal;
  EXPECT_EQ(s.Frame(), (Heard{"picture enter zone", "zone enter picture", "zone enter picture", "shadow enter zone",
                              "zone enter shadow", "zone enter shadow"}))
      << "the body's own colliders never touch each other";
}

TEST(PhysicsContacts, TurnedAndScaledZonesUseTheirTrueShape) {
  struct Case {
    float turn, scale;
    Vec2 at;
    bool touch;
  };
  // Turned by 45 degrees, the zone is a diamond whose corners lie about 70.7 from its centre. The
  // body at (45, 45) has its nearest corner at (40, 40), and 40 + 40 = 80 is beyond 70.7, so there
  // is no touch, though upright bounds around the diamond would overlap. Scale 2 doubles the reach
  // to 141.4. At (0, 60) the body starts at y = 55: outside the upright zone, inside the diamond.
  const Case cases[] = {
      {0, 1, {40, 40}, true},  {45, 1, {45, 45}, false}, {45, 2, {45, 45}, true},
      {0, 1, {0, 60}, false},  {45, 1, {0, 60}, true},
  };
  for (const Case& c : cases) {
    ContactScene s;
    GameObject* holder = s.world.CreateObject("holder");
    // Turn and scale sit on the parent, so they reach the zone only through its world transform.
    holder->rect().localEulerAngles.z = c.turn;
    holder->rect().localScale = {c.scale, c.scale, 1};
    s.Box("zone", {0, 0}, {100, 100}, false, holder);
    s.Box("body", c.at, {10, 10}, true);
    // One contact gives two entries, one for each side.
    EXPECT_EQ(s.Frame().size(), c.touch ? 2u : 0u)
        << "turn " << c.turn << ", scale " << c.scale << ", body at " << c.at.x << ", " << c.at.y;
  }
}

TEST(PhysicsContacts, ZoneThatGoesAwayStopsTheContactOnce) {
  struct Case {
    const char* what;
    // The first function takes the zone away and the second brings it back; it is null where a
    // destroy cannot be undone.
    std::function<void(GameObject& zone, engine::World&)> leave, comeBack;
    Heard heard;
  };
  // Both sides hear the exit as long as their objects exist, even if disabled or inactive. Once
  // the zone object itself is destroyed only the body hears it, with "-" in place of the name.
  const Heard both{"zone exit body", "body exit zone"};
  const Case cases[] = {
      {"collider disabled", [](GameObject& z, auto&) { z.GetComponent<engine::BoxCollider2D>()->SetEnabled(false); },
       [](GameObject& z, auto&) { z.GetComponent<engine::BoxCollider2D>()->SetEnabled(true); }, both},
      {"zone deactivated", [](GameObject& z, auto&) { z.SetActive(false); },
       [](GameObject& z, auto&) { z.SetActive(true); }, both},
      {"zone's parent deactivated", [](GameObject& z, auto&) { z.parent()->SetActive(false); },
       [](GameObject& z, auto&) { z.parent()->SetActive(true); }, both},
      {"collider destroyed", [](GameObject& z, engine::World& w) { w.Destroy(z.GetComponent<engine::BoxCollider2D>()); },
       nullptr, both},
      {"zone destroyed", [](GameObject& z, engine::World& w) { w.Destroy(&z); }, nullptr, {"body exit -"}},
  };
  for (const Case& c : cases) {
    ContactScene s;
    GameObject* zone = s.Box("zone", {0, 0}, {100, 100}, false, s.world.CreateObject("room"));
    s.Box("body", {0, 0}, {10, 10}, true);
    // The first frame brings the enter calls, so the next one must report stay; only then is the
    // contact known to be established.
    s.Frame();
    ASSERT_EQ(s.Frame(), (Heard{"zone stay body", "body stay zone"}));

    c.leave(*zone, s.world);
    // Carries out pending destroys now, so the next frame already runs without the destroyed
    // object or collider.
    s.world.FlushDestroys();
    EXPECT_EQ(s.Frame(), c.heard) << c.what;
    EXPECT_EQ(s.Frame(), Heard{}) << c.what << ": told once";
    if (c.comeBack) {
      c.comeBack(*zone, s.world);
      // The body now comes first, the reverse of the order before the zone left, as if the zone's
      // collider had been added after the body's.
      EXPECT_EQ(s.Frame(), (Heard{"body enter zone", "zone enter body"})) << c.what << ": back";
    }
  }
}

TEST(PhysicsContacts, BodyThatLosesItsRigidbodyStopsTouching) {
  ContactScene s;
  s.Box("zone", {0, 0}, {100, 100});
  GameObject* body = s.Box("body", {0, 0}, {10, 10}, true);
  s.Frame();
  // Only the Rigidbody2D goes. The colliders still overlap, but neither side has a body any more,
  // so the pair ends; both objects live on, so both are heard by name.
  s.world.Destroy(body->GetComponent<engine::Rigidbody2D>());
  s.world.FlushDestroys();
  EXPECT_EQ(s.Frame(), (Heard{"zone exit body", "body exit zone"}));
}

TEST(PhysicsContacts, ListenerDestroyingTheOtherObjectMidDeliveryIsSafe) {
  struct Case {
    const char* what;
    bool bodyDestroys;  // otherwise the zones destroy the body
    bool flushAtOnce;   // the destroy takes effect inside the callback
    Heard first, second;
  };
  const Heard allEnter{"z1 enter body", "body enter z1", "z2 enter body", "body enter z2"};
  const Case cases[] = {
      {"body destroys zones", true, false, allEnter, {"body exit -", "body exit -"}},
      {"body destroys zones at once", true, true, allEnter, {"body exit -", "body exit -"}},
      {"zone destroys body", false, false, allEnter, {"z1 exit -", "z2 exit -"}},
      // The body is gone before z2's turn, so z2 only hears that it left.
      {"zone destroys body at once", false, true, {"z1 enter body"}, {"z1 exit -", "z2 exit -"}},
  };
  for (const Case& c : cases) {
    ContactScene s;
    GameObject* z1 = s.Box("z1", {0, 0}, {100, 100});
    GameObject* z2 = s.Box("z2", {10, 0}, {100, 100});
    GameObject* body = s.Box("body", {0, 0}, {10, 10}, true);
    auto destroyOther = [&s, &c](GameObject& other) {
      s.world.Destroy(&other);
      // Flushing here removes the object while the contacts of this frame are still being handed
      // out, which is the hard case for the delivery loop.
      if (c.flushAtOnce) s.world.FlushDestroys();
    };
    // With the zones as destroyers and no flush, both ask for the same body to be destroyed, so a
    // repeated Destroy must be harmless.
    for (GameObject* o : c.bodyDestroys ? std::vector{body} : std::vector{z1, z2})
      o->GetComponent<Probe>()->onEnter = destroyOther;

    EXPECT_EQ(s.Frame(), c.first) << c.what;
    // The exits come one frame after the enters, whether the destroy took effect inside the
    // callback or later. The destroyed side is shown as "-" and hears nothing itself.
    EXPECT_EQ(s.Frame(), c.second) << c.what;
    EXPECT_EQ(s.Frame(), Heard{}) << c.what;
  }
}

// The boxes cover the same place and one has a body, so in a single world they would touch.
TEST(PhysicsContacts, WorldsKeepTheirCollidersApart) {
  ContactScene one, two;
  one.Box("zone", {0, 0}, {100, 100});
  two.Box("body", {0, 0}, {100, 100}, true);
  EXPECT_EQ(one.Frame(), Heard{});
  EXPECT_EQ(two.Frame(), Heard{});
}

}  // namespace
