/*
 * Checks how AnimationClip turns JSON into tracks, curves and events, and how it finds clip files.
 * Most tests hand text straight to Parse and look at the resulting keys, curve values and event
 * order; the last one writes files to an assets folder and goes through Load. Log messages are
 * part of the contract: faulty parts cost a warning and are dropped or corrected, malformed JSON
 * gives an error and no clip, and a file that does not exist is passed over silently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "anim_test_support.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"

using engine::AnimationClip;
using engine::AnimProperty;
using engine::LogLevel;

namespace {

// The position.x keys and the events are written out of time order, and the test below expects the
// events sorted. The "active" curve mixes false with 1, as numbers are accepted for truth values
// too.
constexpr const char* kPour = R"({
  "length": 1.5,
  "loop": false,
  "tracks": [
    {"path": "", "position.x": [[1, 100], [0, 0]], "alpha": [[0, 0], [0.25, 1]]},
    {"path": "kettle/lid", "rotation": [[0, 0], [0.5, 30, "constant"], [1, 0]],
     "scale": [[0, 1], [1.5, 1.2, "linear"]],
     "active": [[0, false], [0.5, 1]], "sprite": [[0, "Sprites/lid"], [0.5, "Sprites/lid_open"]]}
  ],
  "events": [
    {"time": 1.5, "method": "EndEvent"},
    {"time": 0, "method": "StartEvent1", "int": 1},
    {"time": 0.5, "method": "PlayAnimSound", "enum": "pour"},
    {"time": 0.75, "method": "Wobble", "float": 0.5},
    {"time": 1, "method": "Say", "text": "水"}
  ]
})";

TEST(AnimClip, ReadsTracksKeysAndEvents) {
  engine::LogCapture logs;
  auto clip = AnimationClip::Parse("pour", kPour);
  ASSERT_NE(clip, nullptr);
  // The message is evaluated only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logs.entries().empty()) << logs.entries().front().text;
  EXPECT_DOUBLE_EQ(clip->length, 1.5);
  EXPECT_FALSE(clip->loops());
  ASSERT_EQ(clip->tracks.size(), 2u);

  const auto& self = clip->tracks[0];
  EXPECT_EQ(self.path, "");
  EXPECT_TRUE(self.animatesColor) << "alpha is the graphic's colour";
  EXPECT_FALSE(self.animatesSprite);
  const auto& lid = clip->tracks[1];
  EXPECT_EQ(lid.path, "kettle/lid");
  EXPECT_TRUE(lid.animatesSprite);
  ASSERT_EQ(lid.curves.size(), 4u);
  // The search result is dereferenced without a test, so ask only for properties this track has:
  // rotation, scale, active or sprite.
  auto curve = [&](AnimProperty p) -> const engine::AnimCurve& {
    return *std::find_if(lid.curves.begin(), lid.curves.end(), [p](const auto& c) { return c.property == p; });
  };
  const auto& rotation = curve(AnimProperty::Rotation).keys;
  // Only the key that carries "constant" holds its value; the mark does not spread to its
  // neighbours.
  EXPECT_EQ((std::vector<bool>{rotation[0].constant, rotation[1].constant, rotation[2].constant}),
            (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(curve(AnimProperty::Scale).keys[1].constant) << "\"linear\" may be written out";
  for (AnimProperty p : {AnimProperty::Active, AnimProperty::Sprite})
    for (const auto& k : curve(p).keys) EXPECT_TRUE(k.constant) << "truth values and sprites never blend";
  // KeyAt returns the latest key at or before the time: at 0.7 that is the one from 0.5.
  EXPECT_EQ(curve(AnimProperty::Sprite).KeyAt(0.7).sprite, "Sprites/lid_open");
  EXPECT_FLOAT_EQ(curve(AnimProperty::Active).KeyAt(0.7).value, 1);

  std::vector<std::string> order;
  for (const auto& e : clip->events) order.push_back(e.method);
  EXPECT_EQ(order, (std::vector<std::string>{"StartEvent1", "PlayAnimSound", "Wobble", "Say", "EndEvent"}));
  // Positions refer to the sorted order. std::get throws if the argument has another type, so
  // these lines check the type along with the value.
  EXPECT_EQ(std::get<int>(clip->events[0].arg.value), 1);
  EXPECT_EQ(std::get<std::string>(clip->events[1].arg.value), "pour") << "enumeration values go by name";
  EXPECT_FLOAT_EQ(std::get<float>(clip->events[2].arg.value), 0.5f);
  EXPECT_EQ(std::get<std::string>(clip->events[3].arg.value), "水");
  EXPECT_TRUE(clip->events[4].arg.empty());
}

TEST(AnimClip, EvaluatesLinearAndConstantKeys) {
  auto clip = AnimationClip::Parse("c", R"({"tracks": [{"path": "",
      "position.x": [[0.5, 10], [1, 20, "constant"], [2, 40], [3, 0]]}]})");
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->length, 3) << "without a length, the last key ends the clip";
  const auto& curve = clip->tracks[0].curves[0];
  // Before the first key and after the last the nearest value is held: 10 at time 0, and 0 at time
  // 9. Between them 0.75 is halfway from 10 to 20, while the constant key keeps 20 until just
  // before 2, where the value jumps to 40.
  const struct {
    double time;
    float value;
  } cases[] = {{0, 10},  {0.5, 10}, {0.75, 15}, {1, 20},  {1.5, 20} /* held */,
               {1.999, 20}, {2, 40},   {2.5, 20},  {3, 0},   {9, 0}};
  for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4) << "at " << c.time;
}

TEST(AnimClip, ReportsBadInputAndKeepsTheRest) {
  // Each entry contains one mistake and must cause exactly one warning, so a new case should not
  // break two rules at once.
  const struct {
    const char* json;
    const char* warning;
  } cases[] = {
      {R"({"lenght": 1})", "unknown member 'lenght'"},
      {R"({"length": -1})", "\"length\" must be a number of seconds"},
      {R"({"tracks": [{"path": "lid", "positon.x": [[0, 1]]}]})", "track 'lid': unknown property 'positon.x'"},
      {R"({"tracks": [{"position.x": [[0, "far"], [1, 2]]}]})", "'position.x': key [0,\"far\"] is not [time, value]"},
      {R"({"tracks": [{"sprite": [[0, 3], [1, "Sprites/b"]]}]})", "'sprite': key [0,3] is not"},
      {R"({"tracks": [{"alpha": [[0, 1, "smooth"], [1, 0]]}]})", "is not [time, value] or [time, value, \"constant\"]"},
      {R"({"tracks": [{"alpha": []}]})", "'alpha': no keys"},
      {R"({"events": [{"time": 1}]})", "needs a \"time\" in seconds and a \"method\" name"},
      {R"({"events": [{"time": 0, "method": "A", "int": 1.5}]})", "event 'A': \"int\" value 1.5 has the wrong type"},
      {R"({"events": [{"time": 0, "method": "A", "int": 1, "text": "x"}]})", "more than one argument"},
      {R"({"length": 1, "events": [{"time": 2, "method": "Late"}]})", "event 'Late' at 2.000000 s lies outside the clip; moved to its end"},
      {R"({"loop": true})", "a looping clip needs a length above 0"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the count of one from including earlier cases.
    engine::LogCapture logs;
    // Each bad part sits next to a good curve and a good event, which must survive it.
    auto bad = nlohmann::json::parse(c.json);
    // A missing "tracks" or "events" member starts out as null, which push_back turns into an
    // array. The good key lies at time 0 and adds no length, so the looping case still has length
    // 0 and gets its warning.
    bad["tracks"].push_back({{"path", "ok"}, {"size.x", {{0, 5}}}});
    bad["events"].push_back({{"time", 0}, {"method", "Fine"}});
    auto clip = AnimationClip::Parse("bad", bad.dump());
    ASSERT_NE(clip, nullptr) << c.json;
    ASSERT_EQ(logs.entries().size(), 1u) << c.json;
    EXPECT_EQ(logs.entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(logs.contains("animation clip 'bad': ")) << logs.entries()[0].text;
    EXPECT_TRUE(logs.contains(c.warning)) << c.json << " logged: " << logs.entries()[0].text;
    EXPECT_EQ(clip->tracks.back().path, "ok") << c.json;
    EXPECT_TRUE(std::any_of(clip->events.begin(), clip->events.end(), [](auto& e) { return e.method == "Fine"; }));
    // Covers the late event: written at 2 s in a clip of 1 s, it must have been moved back to the
    // end.
    for (const auto& e : clip->events) EXPECT_LE(e.time, clip->length) << c.json;
  }

  engine::LogCapture logs;
  // Text that is not JSON yields no clip at all, unlike the cases above. The stray word stands on
  // the third line, the one the message has to name.
  EXPECT_EQ(AnimationClip::Parse("broken", "{\n  \"length\": 1,\n  oops\n}"), nullptr);
  EXPECT_TRUE(logs.contains(LogLevel::Error, "animation clip 'broken': malformed JSON at line 3"));
}

TEST(AnimClip, LoadsByPathBelowTheAssetsRoot) {
  animtest::AssetsFolder assets;
  assets.Write("Anims/Kitchen/pour.anim.json", R"({"length": 2, "tracks": [{"position.y": [[0, 1]]}]})");
  // Cut off after the colon, so the file exists but cannot be parsed.
  assets.Write("Anims/Kitchen/broken.anim.json", R"({"length": )");

  auto clip = AnimationClip::Load("Anims/Kitchen/pour");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "pour");
  EXPECT_EQ(clip->resourcePath(), "Anims/Kitchen/pour");
  EXPECT_DOUBLE_EQ(clip->length, 2);
  // Compares the pointers: the second Load has to return the same clip object, not an equal one.
  EXPECT_EQ(AnimationClip::Load("Anims/Kitchen/pour"), clip) << "cached";
  EXPECT_NE(AnimationClip::Load("Anims/Kitchen/pour.anim.json"), nullptr) << "the extension may be written";

  // Capturing starts after the successful loads; the missing file is tried first, while the log
  // must still be empty, and the broken one after it.
  engine::LogCapture logs;
  EXPECT_EQ(AnimationClip::Load("Anims/Kitchen/boil"), nullptr);
  EXPECT_TRUE(logs.entries().empty()) << "a miss is quiet; the animator names it";
  EXPECT_EQ(AnimationClip::Load("Anims/Kitchen/broken"), nullptr);
  EXPECT_TRUE(logs.contains(LogLevel::Error, "animation clip 'Anims/Kitchen/broken': malformed JSON"));

  // The name is the last part of the path without ".anim.json", whether or not there are folders
  // or an extension.
  const std::pair<const char*, const char*> names[] = {
      {"Anims/Kitchen/pour", "pour"}, {"pour.anim.json", "pour"}, {"Anims/a/lid_open.anim.json", "lid_open"}};
  for (const auto& [path, name] : names) EXPECT_EQ(AnimationClip::NameFromPath(path), name) << path;
}

}  // namespace
