/*
 * Checks how JSON text becomes live objects and how a live tree becomes JSON or a copy. Parse
 * turns text into a template, or null when the JSON is malformed; Instantiate then builds the
 * objects with their fields set and reference paths resolved. Trees rebuilt from Serialize and
 * made by Clone must meet the same expectations as the first one. Data that does not fit is
 * reported in the log, which tests read through LogCapture, while the rest still loads. The
 * nested-template test also depends on the Resources root and the template cache, which are shared
 * state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core_test_components.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"

using coretest::Mood;
using coretest::Sample;
using engine::GameObject;
using engine::Templates;

namespace {

// Sets the fields that Sample describes except pot, which is left to bind by name. Reference paths
// start at the object that holds the component, so "Back/stove" is a grandchild of Kitchen.
constexpr const char* kKitchen = R"({
  "name": "Kitchen",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{
    "type": "Sample", "count": 3, "speed": 1.5, "flag": true, "text": "锅 pot", "mood": "Angry",
    "offset": [1, 2], "where": {"x": 4, "z": 6}, "tint": "#ff000080",
    "target": "Back/stove", "other": "Back", "hideList": ["Back", "Back/stove", "."], "moods": ["Calm", "Angry"]
  }],
  "children": [
    {"name": "Back", "active": false, "tag": "Contact", "layer": 5,
     "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [10, 20], "size": [200, 100], "rotation": 90, "scale": 2},
     "components": [{"type": "Sample", "count": 7}],
     "children": [{"name": "stove"}, {"name": "pot"}]}
  ]
})";

struct TemplateTest : ::testing::Test {
  engine::World world;
  // Returns null when Parse does, so a caller must check the result before using it. The objects
  // go into the fixture's world without a parent.
  GameObject* Build(const char* text) {
    auto tmpl = Templates::Parse("Kitchen", text);
    return tmpl ? Templates::Instantiate(*tmpl, nullptr, world) : nullptr;
  }
};

// Applied to built, rebuilt and cloned trees alike. A failed ASSERT leaves only this function; the
// calling test goes on.
void ExpectKitchen(GameObject* root) {
  ASSERT_NE(root, nullptr);
  auto* s = root->GetComponent<Sample>();
  ASSERT_NE(s, nullptr);
  GameObject* back = root->Find("Back");
  GameObject* stove = root->Find("Back/stove");
  EXPECT_EQ(s->count, 3);
  EXPECT_FLOAT_EQ(s->speed, 1.5f);
  EXPECT_TRUE(s->flag);
  EXPECT_EQ(s->text, "锅 pot");
  EXPECT_EQ(s->mood, Mood::Angry);
  EXPECT_EQ(s->offset, (engine::Vec2{1, 2}));
  // The JSON gives only x and z; the missing y stays 0.
  EXPECT_EQ(s->where, (engine::Vec3{4, 0, 6}));
  // The last hex pair, 80, is the alpha: 128 of 255, about 0.502.
  EXPECT_NEAR(s->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(s->target.get(), stove);
  // The path names an object, but the field is a Ref<Sample>, so it resolves to the Sample
  // component on Back.
  EXPECT_EQ(s->other.get(), back->GetComponent<Sample>());
  ASSERT_EQ(s->hideList.size(), 3u);
  // The path "." means the object that holds the component.
  EXPECT_EQ(s->hideList[2].get(), root);
  EXPECT_EQ(s->moods, (std::vector<Mood>{Mood::Calm, Mood::Angry}));
  EXPECT_EQ(s->pot.get(), root->Find("Back/pot")) << "an unset reference binds to the descendant of its name";
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(back->tag(), "Contact");
  EXPECT_EQ(back->layer(), 5);
  EXPECT_EQ(back->rect().anchorMin, (engine::Vec2{0.5f, 0}));
  // A single scale number applies to x and y, while z stays 1.
  EXPECT_EQ(back->rect().localScale, (engine::Vec3{2, 2, 1}));
  EXPECT_FLOAT_EQ(back->rect().localEulerAngles.z, 90);
  EXPECT_FALSE(back->GetComponent<Sample>()->awoken()) << "inactive parts are not woken";
}

TEST_F(TemplateTest, ReadsEveryFieldKindResolvesReferencesAndBindsByName) {
  ExpectKitchen(Build(kKitchen));
}

TEST_F(TemplateTest, SerializedSubtreeRebuildsTheSameTree) {
  GameObject* original = Build(kKitchen);
  std::vector<engine::Ref<GameObject>> externals;
  // References that leave the subtree would be collected in externals; the targets here all lie
  // inside it, so the list must stay empty.
  const auto text = Templates::Serialize(*original, &externals).dump();
  EXPECT_TRUE(externals.empty());
  ExpectKitchen(Build(text.c_str()));

  GameObject* copy = Templates::Clone(*original, nullptr);
  ExpectKitchen(copy);
  EXPECT_EQ(copy->GetComponent<Sample>()->target.get(), copy->Find("Back/stove"))
      << "references inside a copy point into the copy";
}

// An animated thing that is on screen from the start but must wait to be played starts with its
// behaviour switched off; copies keep it off, and a misspelt value is named, not guessed.
TEST_F(TemplateTest, BehavioursCanStartSwitchedOff) {
  // The capture must exist before Build, because the warning is logged while the tree is being
  // made.
  engine::LogCapture logs;
  GameObject* root = Build(R"({"name": "R", "components": [{"type": "Recorder", "enabled": false}],
      "children": [{"name": "on", "components": [{"type": "Recorder", "enabled": true}]},
                   {"name": "odd", "components": [{"type": "Recorder", "enabled": "no"}]}]})");
  ASSERT_NE(root, nullptr);
  world.RunFrame(1.0 / 60);
  auto* off = root->GetComponent<coretest::Recorder>();
  EXPECT_FALSE(off->enabled());
  EXPECT_EQ(off->updates, 0);
  EXPECT_EQ(root->Find("on")->GetComponent<coretest::Recorder>()->updates, 1);
  EXPECT_TRUE(root->Find("odd")->GetComponent<coretest::Recorder>()->enabled());
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "\"enabled\" is \"no\", not true or false"));

  GameObject* copy = Templates::Clone(*root, nullptr);
  EXPECT_FALSE(copy->GetComponent<coretest::Recorder>()->enabled());
  EXPECT_TRUE(copy->Find("on")->GetComponent<coretest::Recorder>()->enabled());
}

TEST_F(TemplateTest, CloneKeepsReferencesThatPointOutside) {
  GameObject* outside = world.CreateObject("outside");
  GameObject* o = world.CreateObject("o");
  // The target is not below o, so the copy has no counterpart for it and must keep pointing at the
  // same object.
  o->AddComponent<Sample>()->target = outside;
  GameObject* copy = Templates::Clone(*o, nullptr);
  EXPECT_EQ(copy->GetComponent<Sample>()->target.get(), outside);
}

TEST_F(TemplateTest, ProblemsAreWarnedWithTemplateObjectAndField) {
  engine::LogCapture logs;
  GameObject* root = Build(R"({"name": "R", "components": [
      {"type": "NoSuchThing"},
      {"type": "Sample", "bogus": 1, "count": "three", "target": "missing/child"}]})");
  ASSERT_NE(root, nullptr) << "still loads";
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "template 'Kitchen', object 'R': unknown component 'NoSuchThing'"));
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "has no field 'bogus'"));
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "field 'count': value \"three\" does not fit"));
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "field 'target': no object at 'missing/child'"));
  // The rejected text leaves count at its default of 0.
  EXPECT_EQ(root->GetComponent<Sample>()->count, 0);
}

TEST_F(TemplateTest, MalformedJsonYieldsNoTemplateAndNamesThePosition) {
  engine::LogCapture logs;
  // The broken literal "tru" stands on the third line of the text, which is the line the message
  // must name.
  EXPECT_EQ(Templates::Parse("Frames/Broken", "{\n  \"name\": \"x\",\n  \"active\": tru\n}"), nullptr);
  EXPECT_TRUE(logs.contains(engine::LogLevel::Error, "template 'Frames/Broken': malformed JSON at line 3"));
}

TEST_F(TemplateTest, MethodsAreCalledByNameWithConvertedArguments) {
  GameObject* o = world.CreateObject("o");
  auto* s = o->AddComponent<Sample>();
  EXPECT_TRUE(o->SendMessage("Ping"));
  EXPECT_TRUE(o->SendMessage("SetCount", 4));
  // An int is converted for the float parameter, just as the text "Angry" is converted to a Mood
  // below.
  EXPECT_TRUE(o->SendMessage("SetSpeed", 2));
  EXPECT_TRUE(o->SendMessage("Say", "hello"));
  EXPECT_TRUE(o->SendMessage("Feel", "Angry"));
  EXPECT_FALSE(o->SendMessage("Nope"));
  // SetSpeed and Feel add nothing to calls, and Say adds its argument, so five successful sends
  // leave three entries.
  EXPECT_EQ(s->calls, (std::vector<std::string>{"Ping", "SetCount", "hello"}));
  EXPECT_EQ(s->count, 4);
  EXPECT_FLOAT_EQ(s->speed, 2);
  EXPECT_EQ(s->mood, Mood::Angry);
}

TEST_F(TemplateTest, NestedTemplatesAreCachedAndOverridden) {
  const auto root = std::filesystem::temp_directory_path() / "fk_template_test";
  std::filesystem::create_directories(root / "Prefabs");
  std::ofstream(root / "Prefabs/Pot.json")
      << R"({"name": "Pot", "active": false, "components": [{"type": "Sample", "count": 1, "target": "lid"}],
            "children": [{"name": "lid"}]})";
  engine::Resources::SetRoot(root.string());
  // Templates cached under another root must not answer for the files just written.
  Templates::ClearCache();
  // Outer's path uses the overriding name bigPot, while "lid" in the nested template is looked up
  // from that instance's own root, so both references end at the same object. The second child
  // overrides nothing and keeps the name Pot.
  auto outer = Templates::Parse("Outer", R"({"name": "Outer", "components": [{"type": "Sample", "target": "bigPot/lid"}],
      "children": [{"template": "Prefabs/Pot", "name": "bigPot", "active": true,
                    "components": [{"type": "Sample", "count": 9}]},
                   {"template": "Prefabs/Pot"}]})");
  GameObject* o = Templates::Instantiate(*outer, nullptr, world);
  GameObject* big = o->Find("bigPot");
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(big->activeSelf());
  EXPECT_EQ(big->GetComponents<Sample>().size(), 1u) << "override, not a second component";
  EXPECT_EQ(big->GetComponent<Sample>()->count, 9);
  EXPECT_EQ(big->GetComponent<Sample>()->target.get(), big->Find("lid"));
  EXPECT_EQ(o->GetComponent<Sample>()->target.get(), big->Find("lid"));
  GameObject* plain = o->Find("Pot");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->activeSelf()) << "keeps the nested template's own flag";
  EXPECT_EQ(Templates::Load("Prefabs/Pot"), Templates::Load("Prefabs/Pot.json") == nullptr ? nullptr : Templates::Load("Prefabs/Pot"));
  EXPECT_EQ(Templates::Load("Prefabs/Missing"), nullptr);
  // The root and the cache are changed before the folder is deleted, so later loads neither look
  // there nor receive templates cached from it.
  engine::Resources::SetRoot("assets");
  Templates::ClearCache();
  std::filesystem::remove_all(root);
}

}  // namespace
