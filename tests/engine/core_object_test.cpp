/*
 * Checks the lifecycle that World drives: activation callbacks, deferred destruction, frame
 * phases, name lookup and changes to the hierarchy. The tests build objects in their fixture's own
 * World and mostly hang Recorder components on them; these write into a global journal that is
 * compared with exact call sequences. Because the journal outlives a test, the fixture empties it
 * first, and several tests clear it again just before the step they measure. Destroy takes effect
 * later, so a test runs a frame or calls FlushDestroys before it expects an object to be gone.
 */
#include <gtest/gtest.h>

#include "core_test_components.hpp"

using coretest::Journal;
using coretest::Recorder;
using engine::GameObject;
using engine::Ref;
using engine::World;

namespace {

class CoreObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  // Recorders journal under their object's name.
  Recorder* AddRecorder(GameObject* o, const std::string&) { return o->AddComponent<Recorder>(); }
  World world;
};

TEST_F(CoreObjectTest, HandlesAnswerMissingOnlyAfterTheFrameThatDestroyedThem) {
  GameObject* pot = world.CreateObject("pot");
  Recorder* rec = AddRecorder(pot, "pot");
  Ref<GameObject> potRef(pot);
  Ref<Recorder> recRef(rec);

  // The raw pointers stay usable until RunFrame returns; after that only the Ref handles may be
  // asked, as they notice that their target is gone.
  world.Destroy(pot);
  EXPECT_TRUE(potRef) << "a destroyed object stays until the end of the frame";
  EXPECT_EQ(world.FindDeep("pot"), pot);
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(potRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(world.FindDeep("pot"), nullptr);

  // This handle was never bound, while potRef has outlived its target, so equality must not depend
  // on the stale address.
  Ref<GameObject> empty;
  EXPECT_TRUE(empty == potRef) << "two missing handles are equal";
}

TEST_F(CoreObjectTest, DestroyingAndCreatingDuringUpdateIsSafe) {
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  Recorder* ra = AddRecorder(a, "a");
  Recorder* rb = AddRecorder(b, "b");
  int bUpdates = 0;
  rb->onUpdate = [&] { ++bUpdates; };
  // a destroys b and itself and spawns new objects while the world walks its behaviours.
  ra->onUpdate = [&] {
    // Behaviours update in creation order, so b is condemned before its own turn, yet it must
    // still get this frame's Update: destruction waits until the walk is over.
    world.Destroy(b);
    world.Destroy(a);
    // Fifty additions in mid-walk would break a walk that holds iterators into a growing
    // container. The new recorders have no onUpdate, so they spawn nothing further.
    for (int i = 0; i < 50; ++i) AddRecorder(world.CreateObject("spawn"), "spawn");
  };
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(bUpdates, 1) << "b was still alive this frame";
  EXPECT_EQ(world.FindDeep("a"), nullptr);
  EXPECT_EQ(world.FindDeep("b"), nullptr);
  EXPECT_EQ(world.behaviourCount(), 50u);
  world.RunFrame(1.0 / 60);
  // A total of 50 after two frames means the spawned objects were not updated in the frame that
  // made them; otherwise it would be 100.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Update:spawn"), 50);
}

TEST_F(CoreObjectTest, ActivationRunsCallbacksTopDownAndWakesInactiveObjectsLate) {
  GameObject* root = world.CreateObject("root");
  // The false makes child inactive, so grandchild, though active itself, is inactive in the
  // hierarchy.
  GameObject* child = world.CreateObject("child", root, false);
  GameObject* grandchild = world.CreateObject("grandchild", child);
  AddRecorder(root, "root");
  AddRecorder(child, "child");
  AddRecorder(grandchild, "grandchild");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:root", "OnEnable:root"}))
      << "components of inactive objects are not woken";

  Journal().clear();
  child->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:child", "OnEnable:child", "Awake:grandchild",
                                                 "OnEnable:grandchild"}));
  Journal().clear();
  root->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable:root", "OnDisable:child", "OnDisable:grandchild"}));
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeSelf());

  Journal().clear();
  root->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnEnable:root", "OnEnable:child", "OnEnable:grandchild"}))
      << "Awake runs once";

  Journal().clear();
  world.Destroy(root);
  world.FlushDestroys();
  // Teardown makes two passes over the tree: the last OnDisable comes before the first OnDestroy.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable:root", "OnDisable:child", "OnDisable:grandchild",
                                                 "OnDestroy:root", "OnDestroy:child", "OnDestroy:grandchild"}));
}

TEST_F(CoreObjectTest, DisabledBehaviourGetsNoUpdatesAndStartRunsOnce) {
  Recorder* r = AddRecorder(world.CreateObject("o"), "o");
  // AddComponent has already enabled the behaviour, so this switch produces the single OnDisable
  // counted below.
  r->SetEnabled(false);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  world.RunFrame(1.0 / 60);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(r->updates, 2);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Start:o"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "OnDisable:o"), 1);
}

TEST_F(CoreObjectTest, FrameRunsItsPhasesInOrder) {
  Recorder* r = AddRecorder(world.CreateObject("o"), "o");
  (void)r;
  auto note = [](const char* what) { return [what] { Journal().push_back(what); }; };
  // Registration order differs from phase order, so the expected sequence can only come from the
  // phases.
  world.AddSystem(engine::FramePhase::Draw, note("Draw"));
  world.AddSystem(engine::FramePhase::Triggers, note("Triggers"));
  world.AddSystem(engine::FramePhase::Input, note("Input"));
  world.AddSystem(engine::FramePhase::Animation, note("Animation"));
  world.AddSystem(engine::FramePhase::PointerEvents, note("Pointer"));
  Journal().clear();
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Input", "Pointer", "Start:o", "Update:o", "Animation",
                                                 "Triggers", "LateUpdate:o", "Draw"}));
}

TEST_F(CoreObjectTest, FindsByNamePathAndDepth) {
  GameObject* canvas = world.CreateObject("Canvas");
  GameObject* level = world.CreateObject("Level_1", canvas);
  GameObject* back = world.CreateObject("Back", level);
  GameObject* pot = world.CreateObject("pot", back);
  back->SetActive(false);

  EXPECT_EQ(canvas->Find("Level_1/Back/pot"), pot) << "paths include inactive objects";
  EXPECT_EQ(canvas->Find("Level_1/Nope"), nullptr);
  EXPECT_EQ(level->FindDeep("pot"), pot);
  EXPECT_EQ(world.Find("pot"), nullptr) << "world search by name sees active objects only";
  EXPECT_EQ(world.Find("Canvas/Level_1"), level);
  EXPECT_EQ(pot->path(), "Canvas/Level_1/Back/pot");
  EXPECT_EQ(pot->PathBelow(level), "Back/pot");

  GameObject* second = world.CreateObject("second", level);
  // Taking index 0 pushes Back from 0 to 1.
  second->SetSiblingIndex(0);
  EXPECT_EQ(level->child(0), second);
  EXPECT_EQ(back->siblingIndex(), 1);
  second->SetParent(back);
  EXPECT_EQ(back->childCount(), 2u);
  EXPECT_FALSE(second->activeInHierarchy()) << "moved under an inactive parent";
}

}  // namespace

// Removing behaviours leaves holes that are squeezed out later: the others keep updating once
// each, in the order they were made, through many removals and the squeezes between them.
TEST_F(CoreObjectTest, RemovingManyBehavioursKeepsTheOthersInTheirOrder) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 300; ++i) {
    objects.push_back(world.CreateObject(std::to_string(i)));
    AddRecorder(objects.back(), "");
  }
  world.RunFrame(1.0 / 60);
  // Removes 200 of the 300 and keeps the multiples of three: 0, 3, up to 297. The pointers to
  // removed objects dangle after the flush.
  for (int i = 0; i < 300; ++i)
    if (i % 3 != 0) world.Destroy(objects[i]);
  world.FlushDestroys();
  EXPECT_EQ(world.behaviourCount(), 100u);
  Journal().clear();
  world.RunFrame(1.0 / 60);
  // LateUpdate entries are in the journal too; the prefix test leaves them out.
  std::vector<std::string> updates;
  for (const std::string& entry : Journal())
    if (entry.starts_with("Update:")) updates.push_back(entry);
  ASSERT_EQ(updates.size(), 100u);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(updates[k], "Update:" + std::to_string(k * 3));
}
