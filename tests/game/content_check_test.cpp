/*
 * Exercises CheckContent and RunContentCheck on a small made-up set of game content written to a
 * temporary directory. CleanFixture holds the files as text keyed by path; ContentFixture lets a
 * test edit that map, and Write then puts it on disk and returns the ContentRoots the checker
 * takes, so edits must come before Write. CheckContent returns the problems as file and text,
 * while RunContentCheck prints them with a summary line and returns 0 or 1. The faulty cases start
 * from content that passes, so a reported problem comes from the edit.
 */
#include "automation/content_check.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "audio/audio_sound_type.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"

namespace {

namespace fs = std::filesystem;

// A level script with the three ways a reference field finds its object: bound by name
// (`stove`), set by the template (`lidImage`) and a component bound by name (`steam`).
class Level_97 : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> stove;
  engine::Ref<engine::Image> lidImage;
  // Bound by name like stove, but the object found must also carry an Image; one without it is a
  // problem of its own.
  engine::Ref<engine::Image> steam;

  static void Describe(engine::TypeBuilder<Level_97>& t) {
    t.Field("stove", &Level_97::stove).Field("lidImage", &Level_97::lidImage).Field("steam", &Level_97::steam);
  }
};
// Registration lets the "Level_97" entry in the template's components list resolve to this class.
ENGINE_REGISTER_COMPONENT(Level_97);

constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#3a7"/></svg>)";
// Item icons have to be 120 x 120, so kSvg would fail in their place.
constexpr const char* kIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120"><rect width="120" height="120" fill="#3a7"/></svg>)";

// A short, silent 8 kHz mono WAV.
std::string TinyWav() {
  // 80 samples at 8000 Hz last 10 ms; at two bytes each they take 160 bytes.
  const std::uint32_t samples = 80, dataBytes = samples * 2;
  std::string w;
  auto u32 = [&](std::uint32_t v) {
    // Low byte first, as WAV wants: 8000 is 0x1F40 and goes out as 40 1F 00 00.
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  w += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36, plus 160 gives 196 in a file of 204.
  u32(36 + dataBytes);
  w += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(8000);
  // Bytes per second: 8000 samples of 2 bytes. Next come the bytes per sample frame, 2, and the
  // bits per sample, 16.
  u32(8000 * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(dataBytes);
  w.append(dataBytes, '\0');
  return w;
}

// One complete little level (97) with everything the checker follows: tables, hint texts, a
// level template with a nested template, an animator and its clip, sprites and every sound
// (one in the assets, the others in the generated content). Paths start with "assets/" or
// "generated/".
std::map<std::string, std::string> CleanFixture() {
  std::map<std::string, std::string> f;
  f["assets/Config/Level.json"] = R"([{"id":97,"unLock":false,"hint":false,"answer":false}])";
  // The tables give bare picture names. TipImg is looked up under Sprites/Hint, IconID under
  // Sprites/Goods and IconPath under Sprites/Collect, which is why those files are written further
  // down.
  f["assets/Config/Tip.json"] = R"([{"Id":1,"Level":97,"TipImg":"hint_97","UnLock":false}])";
  // UseTarget names an object of the level's template, here stove, and an item with use targets
  // also has to name a Sound.
  f["assets/Config/Goods.json"] =
      R"([{"Num":1,"CurLevel":97,"IconID":"lid","IsUse":true,"UseTarget":["stove"],"IsShow":false,"ShowUrl":"",)"
      R"("IsCanCombine":false,"ComposeNum":0,"ComposeID":[],"CombineItemID":"","Sound":"luoshui"}])";
  f["assets/Config/Collect.json"] = R"([{"Id":1,"Level":97,"IsLock":true,"IconPath":"collect_97"}])";
  // Hint 1 needs two rows, t1 and 1, and the save notice needs savefailed. The quoted EN cell
  // contains a comma, so the reader has to honour quotes to count five cells.
  f["assets/Config/Localizedtest.csv"] =
      "# hint texts\n"
      "KEY,CN,EN,JP,KR\n"
      "t1,看看锅,Look at the pot,鍋を見て,냄비를 보세요\n"
      "1,盖上盖子,\"Lid on, then wait\",ふたをして,뚜껑을 덮으세요\n"
      "savefailed,进度没能保存。,Your progress could not be saved.,進行状況を保存できませんでした。,진행 상황을 저장하지 못했습니다.\n";
  // Paths in the template start below its root, so Back/lid is the lid's object. The inactive boil
  // object carries a second stove, an animation copy that stands in for the Back/stove named in
  // startHideGo; the two must coincide when the clip starts.
  f["assets/Prefabs/Frames/Levels/Level_97.json"] = R"({
    "name": "Level_97",
    "components": [{"type": "Level_97", "lidImage": "Back/lid"}],
    "children": [
      {"name": "Back", "components": [{"type": "Image", "sprite": "Sprites/Level_97/kitchen"}],
       "children": [
         {"name": "stove", "components": [{"type": "BoxCollider2D"}]},
         {"name": "lid",
          "components": [{"type": "Image", "sprite": "Sprites/Level_97/lid"},
                         {"type": "Animator", "states": ["Anims/Level_97/open"]}],
          "children": [{"name": "steam", "components": [{"type": "Image"}]}]}
       ]},
      {"name": "boil", "active": false,
       "components": [{"type": "Animator", "states": ["Anims/Level_97/boil"]},
                      {"type": "MyAnimEvent", "startHideGo": ["Back/stove"]}],
       "children": [{"name": "stove", "rect": {"pos": [40, 0]}}]},
      {"template": "Prefabs/Common/Mask", "name": "Mask", "active": false}
    ]})";
  // Its first pose puts the copy of the stove over the stove; then it slides away.
  f["assets/Anims/Level_97/boil.anim.json"] = R"({
    "length": 1,
    "tracks": [{"path": "stove", "position.x": [[0, 0], [1, 30]]}]})";
  f["assets/Prefabs/Common/Mask.json"] =
      R"({"name": "Mask", "components": [{"type": "Image", "sprite": "Sprites/Com/mask"}]})";
  // The track's path is relative to the object with the Animator, the lid, so steam is its child.
  // The steam sprite is named only here: the template's steam image has none.
  f["assets/Anims/Level_97/open.anim.json"] = R"({
    "length": 1,
    "tracks": [{"path": "steam", "alpha": [[0, 0], [1, 1]], "sprite": [[0, "Sprites/Level_97/steam"]]}],
    "events": [{"time": 0.5, "method": "PlayAnimSound", "enum": "luoshui"}]})";
  for (const char* sprite : {"Level_97/kitchen", "Level_97/lid", "Level_97/steam", "Com/mask",
                             "Hint/hint_97", "Collect/collect_97"})
    f["assets/Sprites/" + std::string(sprite) + ".svg"] = kSvg;
  f["assets/Sprites/Goods/lid.svg"] = kIconSvg;
  // Every sound but None gets a clip, so a value added to AudioSoundType needs no change here.
  // Only bg goes under assets, which makes the check look in both roots.
  for (const auto& e : engine::EnumTraits<AudioSoundType>::entries())
    if (e.value != AudioSoundType::None)
      f[(e.value == AudioSoundType::bg ? "assets/Audio/" : "generated/Audio/") + std::string(e.name) + ".wav"] =
          TinyWav();
  return f;
}

// Owns one temporary directory and removes it at the end, hence not copyable: a copy's destructor
// would delete the directory from under the other.
class ContentFixture {
 public:
  ContentFixture() {
    // mkdtemp writes the final name over the XXXXXX, so the pattern must be a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "fk-content-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ContentFixture() {
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  ContentFixture(const ContentFixture&) = delete;
  ContentFixture& operator=(const ContentFixture&) = delete;

  // Content by path, still only in memory. Write adds and overwrites files but deletes none, so a
  // file erased here after a Write stays on disk.
  std::map<std::string, std::string> files = CleanFixture();

  // Changes the first occurrence only. A missing file or text is a test failure, so that a changed
  // fixture cannot turn a broken case into one with nothing broken.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    auto it = files.find(file);
    ASSERT_NE(it, files.end()) << file;
    const auto at = it->second.find(from);
    ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
    it->second.replace(at, from.size(), to);
  }
  void Remove(const std::string& file) { ASSERT_EQ(files.erase(file), 1u) << file; }

  ContentRoots Write() const {
    for (const auto& [path, text] : files) {
      fs::create_directories((fs::path(root_) / path).parent_path());
      std::ofstream(fs::path(root_) / path, std::ios::binary) << text;
    }
    // Overlays stay empty here; files written under overlay/ are not checked until a test adds
    // that directory to the roots.
    return {root_ + "/assets", {root_ + "/generated"}, {}};
  }

 private:
  std::string root_;
};

std::string Listing(const std::vector<ContentProblem>& problems) {
  std::string s;
  for (const auto& p : problems) s += "  " + p.file + ": " + p.what + "\n";
  return s.empty() ? "  (none)\n" : s;
}

TEST(ContentCheck, CleanFixturePassesAndLeavesTheAssetsRootAsItWas) {
  ContentFixture fixture;
  // The resource root is shared state that later tests would inherit, so the check must hand it
  // back unchanged.
  const std::string rootBefore = engine::Resources::Root();
  const ContentRoots roots = fixture.Write();
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(roots, out), 0) << out.str();
  EXPECT_EQ(out.str(), "content check: no problems in " + roots.assets + "\n");
  EXPECT_EQ(engine::Resources::Root(), rootBefore);
}

TEST(ContentCheck, FailsWithOneLinePerProblemNamingTheFile) {
  ContentFixture fixture;
  // Two faults in different files show that the check goes on after the first one.
  fixture.Replace("assets/Config/Goods.json", R"("UseTarget":["stove"])", R"("UseTarget":["oven"])");
  fixture.Remove("assets/Sprites/Level_97/kitchen.svg");
  std::ostringstream out;
  // The return value is 1 for two problems as well: it tells failure, not the number.
  EXPECT_EQ(RunContentCheck(fixture.Write(), out), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("Config/Goods.json: item 'lid' (level 97): UseTarget 'oven' names no object of "
                      "Prefabs/Frames/Levels/Level_97\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Prefabs/Frames/Levels/Level_97.json: template 'Prefabs/Frames/Levels/Level_97', object "
                      "'Level_97/Back', field 'sprite': no resource 'Sprites/Level_97/kitchen'\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("content check: 2 problems in "), std::string::npos) << text;
}

// A zone the level's script renames while playing carries no such name in the template: its
// RuntimeName component declares the name, and the check takes it as a use zone.
TEST(ContentCheck, AUseZoneNamedOnlyAtRunTimeCountsWhenDeclared) {
  // The second round shows that the declaration is what makes the difference: without it hotStove
  // is reported and the result is 1. The target stove stays valid in both.
  for (const bool declared : {true, false}) {
    SCOPED_TRACE(declared ? "declared" : "not declared");
    ContentFixture fixture;
    fixture.Replace("assets/Config/Goods.json", R"("UseTarget":["stove"])", R"("UseTarget":["stove","hotStove"])");
    if (declared)
      fixture.Replace("assets/Prefabs/Frames/Levels/Level_97.json", R"({"name": "stove", "components": [{"type": "BoxCollider2D"}]})",
                      R"({"name": "stove", "components": [{"type": "BoxCollider2D"}, {"type": "RuntimeName", "names": ["hotStove"]}]})");
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(fixture.Write(), out), declared ? 0 : 1) << out.str();
    EXPECT_EQ(out.str().find("UseTarget 'hotStove' names no object") == std::string::npos, declared) << out.str();
  }
}

// A clip that takes over from another one's copies may start where that clip leaves them (boil
// slides its stove 30 to the right and stays); starting anywhere else is still a jump.
TEST(ContentCheck, LaterAnimationCopyStartsWhereTheEarlierOneEnds) {
  // 30 is where boil's clip leaves its stove and 0 is where the stove itself stands, so either
  // start is allowed; 50 matches neither.
  for (const auto& [x, jumps] : {std::pair{30, false}, std::pair{0, false}, std::pair{50, true}}) {
    SCOPED_TRACE("serve's stove at x " + std::to_string(x));
    ContentFixture fixture;
    // Adds a serve object in front of Mask by matching the start of Mask's entry and writing it
    // back after the new one. Its startHideGo names boil's copy, not the stove in Back, which is
    // what links the two clips.
    fixture.Replace("assets/Prefabs/Frames/Levels/Level_97.json", R"({"template": "Prefabs/Common/Mask")",
                    R"({"name": "serve", "active": false,
                        "components": [{"type": "Animator", "states": ["Anims/Level_97/serve"]},
                                       {"type": "MyAnimEvent", "startHideGo": ["boil/stove"]}],
                        "children": [{"name": "stove", "rect": {"pos": [)" +
                        std::to_string(x) + R"(, 0]}}]},
                       {"template": "Prefabs/Common/Mask")");
    // Without tracks the clip leaves its copy at the template's position, so x alone decides where
    // it starts.
    fixture.files["assets/Anims/Level_97/serve.anim.json"] = R"({"length": 1})";
    const auto problems = CheckContent(fixture.Write());
    const bool named = std::any_of(problems.begin(), problems.end(), [](const ContentProblem& p) {
      return p.what.find("animation 'serve' starts its copy of 'stove'") != std::string::npos;
    });
    EXPECT_EQ(named, jumps) << Listing(problems);
  }
}

TEST(ContentCheck, NestedTemplateFaultIsReportedOnceUnderItsOwnFile) {
  ContentFixture fixture;
  fixture.Replace("assets/Prefabs/Common/Mask.json", "Sprites/Com/mask", "Sprites/Com/nothing");
  const auto problems = CheckContent(fixture.Write());
  // The bad sprite belongs to Mask but is also met through Level_97, which nests it; a second
  // report there would make the count 2.
  ASSERT_EQ(problems.size(), 1u) << Listing(problems);
  EXPECT_EQ(problems[0].file, "Prefabs/Common/Mask.json");
  EXPECT_NE(problems[0].what.find("no resource 'Sprites/Com/nothing'"), std::string::npos) << problems[0].what;
}

// One case of the table below: an edit that breaks the clean fixture and the problem it must lead
// to.
struct BrokenContent {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Runs before Write. Its paths start with assets/ or generated/, whereas the file member below
  // is as the checker reports it, without that prefix.
  std::function<void(ContentFixture&)> breakIt;
  const char* file;  // the file the problem is reported under
  const char* what;  // part of the problem's text
};

const char* const kGoods = "assets/Config/Goods.json";

// Lets a case give an icon any size; 200 x 140 for the lid is reported as not 120 x 120.
std::string SvgOfSize(int width, int height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height=")" + h + R"("><rect width=")" + w +
         R"(" height=")" + h + R"(" fill="#3a7"/></svg>)";
}
const char* const kLevel = "assets/Prefabs/Frames/Levels/Level_97.json";
const char* const kClip = "assets/Anims/Level_97/open.anim.json";
const char* const kTexts = "assets/Config/Localizedtest.csv";

// Each entry becomes a test of its own. One edit may cause further problems, and the test accepts
// them, so the last string should be a phrase that the intended problem alone contains.
const BrokenContent kBrokenContent[] = {
    // Names of things that do not exist.
    {"TemplateSpriteMissing", [](auto& f) { f.Remove("assets/Sprites/Level_97/lid.svg"); },
     "Prefabs/Frames/Levels/Level_97.json", "no resource 'Sprites/Level_97/lid'"},
    {"TemplateSpriteUnreadable", [](auto& f) { f.files["assets/Sprites/Level_97/lid.svg"] = "not an image at all"; },
     "Prefabs/Frames/Levels/Level_97.json", "cannot load sprite"},
    {"ClipSpriteMissing", [](auto& f) { f.Remove("assets/Sprites/Level_97/steam.svg"); },
     "Anims/Level_97/open.anim.json", "track 'steam': no sprite 'Sprites/Level_97/steam'"},
    {"ItemIconMissing", [](auto& f) { f.Remove("assets/Sprites/Goods/lid.svg"); }, "Config/Goods.json",
     "item 'lid' (level 97): its icon: no sprite 'Sprites/Goods/lid'"},
    {"ItemIconTooLarge", [](auto& f) { f.files["assets/Sprites/Goods/lid.svg"] = SvgOfSize(200, 140); },
     "Config/Goods.json", "item 'lid' (level 97): its icon is 200 x 140, not 120 x 120: it cannot fit"},
    {"HintPictureMissing", [](auto& f) { f.Remove("assets/Sprites/Hint/hint_97.svg"); }, "Config/Tip.json",
     "no sprite 'Sprites/Hint/hint_97'"},
    {"CollectPictureMissing", [](auto& f) { f.Remove("assets/Sprites/Collect/collect_97.svg"); }, "Config/Collect.json",
     "ending 1 (level 97): its picture: no sprite 'Sprites/Collect/collect_97'"},
    {"NestedTemplateMissing", [](auto& f) { f.Remove("assets/Prefabs/Common/Mask.json"); },
     "Prefabs/Frames/Levels/Level_97.json", "no template 'Prefabs/Common/Mask'"},
    {"AnimatorClipMissing", [](auto& f) { f.Replace(kLevel, "Anims/Level_97/open", "Anims/Level_97/shut"); },
     "Prefabs/Frames/Levels/Level_97.json", "Anims/Level_97/shut"},
    {"SoundClipMissing", [](auto& f) { f.Remove("generated/Audio/luoshui.wav"); }, "Audio/luoshui",
     "no clip for the sound 'luoshui'"},
    {"SoundClipUndecodable", [](auto& f) { f.files["generated/Audio/mao.wav"] = "RIFF"; }, "Audio/mao.wav",
     "cannot be decoded"},
    {"ItemSoundUnknown", [](auto& f) { f.Replace(kGoods, R"("Sound":"luoshui")", R"("Sound":"splosh")"); },
     "Config/Goods.json", "no sound 'splosh'"},
    {"UsableItemWithoutSound", [](auto& f) { f.Replace(kGoods, R"("Sound":"luoshui")", R"("Sound":"")"); },
     "Config/Goods.json", "item 'lid' (level 97) has UseTarget zones but no Sound"},
    {"ClipSoundUnknown", [](auto& f) { f.Replace(kClip, R"("enum": "luoshui")", R"("enum": "splosh")"); },
     "Anims/Level_97/open.anim.json", "event 'PlayAnimSound' names no sound 'splosh'"},
    {"CombinedItemUnknown", [](auto& f) { f.Replace(kGoods, R"("CombineItemID":"")", R"("CombineItemID":"lid2")"); },
     "Config/Goods.json", "CombineItemID 'lid2' is no item of its level"},
    // What the template loader warns about.
    {"UnknownComponent", [](auto& f) { f.Replace(kLevel, "BoxCollider2D", "BoxColider2D"); },
     "Prefabs/Frames/Levels/Level_97.json", "unknown component 'BoxColider2D'"},
    {"UnknownField", [](auto& f) { f.Replace(kLevel, R"("sprite": "Sprites/Level_97/kitchen")", R"("sprit": "x")"); },
     "Prefabs/Frames/Levels/Level_97.json", "component 'Image' has no field 'sprit'"},
    {"DanglingReference", [](auto& f) { f.Replace(kLevel, R"("lidImage": "Back/lid")", R"("lidImage": "Back/lids")"); },
     "Prefabs/Frames/Levels/Level_97.json", "no object at 'Back/lids'"},
    {"MalformedTemplate", [](auto& f) { f.files["assets/Prefabs/Common/Mask.json"] = "{\"name\": "; },
     "Prefabs/Common/Mask.json", "malformed JSON at line 1"},
    {"UnknownTableMember", [](auto& f) { f.Replace(kGoods, R"("IsShow")", R"("IsShown")"); }, "Config/Goods.json",
     "record 1: unknown member 'IsShown'"},
    // Animators and their clips.
    {"ClipAnimatesNoObject", [](auto& f) { f.Replace(kClip, R"("path": "steam")", R"("path": "smoke")"); },
     "Prefabs/Frames/Levels/Level_97.json", "animates 'smoke', which is not below the object"},
    {"AnimatorDefaultStateUnknown",
     [](auto& f) { f.Replace(kLevel, R"("states": [)", R"("defaultState": "shut", "states": [)"); },
     "Prefabs/Frames/Levels/Level_97.json", "no default state 'shut'"},
    // Levels: their records, template, use zones and script.
    {"UseTargetDangling", [](auto& f) { f.Replace(kGoods, R"(["stove"])", R"(["oven"])"); }, "Config/Goods.json",
     "UseTarget 'oven' names no object of Prefabs/Frames/Levels/Level_97"},
    {"LevelDataMissing", [](auto& f) { f.files["assets/Config/Level.json"] = "[]"; }, "Config/Level.json",
     "level 97 has no LevelData record"},
    {"LevelHintMissing", [](auto& f) { f.files["assets/Config/Tip.json"] = "[]"; }, "Config/Tip.json",
     "level 97 has no LevelHint record"},
    {"LevelTemplateMissing", [](auto& f) { f.Remove(kLevel); }, "Prefabs/Frames/Levels/Level_97.json",
     "level 97 has no template"},
    {"ProgressRecordWithoutATemplate",  // "next" after level 97 would open nothing
     [](auto& f) {
       // Level 98 appears only in the progress records, with no item, hint or template, so its
       // record alone must make the check ask for the template.
       f.files["assets/Config/Level.json"] =
           R"([{"id":97,"unLock":false,"hint":false,"answer":false},{"id":98,"unLock":false,"hint":false,"answer":false}])";
     },
     "Prefabs/Frames/Levels/Level_98.json", "level 98 has no template"},
    {"ScriptFieldFindsNoObject",
     [](auto& f) {
       // Replace changes one occurrence, so two calls are needed. Were the copy below boil still
       // called stove, the script's field would find it and have an object.
       f.Replace(kLevel, R"("name": "stove")", R"("name": "hob")");  // the stove
       f.Replace(kLevel, R"("name": "stove")", R"("name": "hob")");  // and the boiling animation's copy
     },
     "Prefabs/Frames/Levels/Level_97.json", "Level_97 field 'stove' has no object"},
    {"ScriptFieldObjectLacksComponent",
     [](auto& f) {
       // The object stays, so the name still binds; what is gone is the Image that the field's
       // type requires.
       f.Replace(kLevel, R"({"name": "steam", "components": [{"type": "Image"}]})", R"({"name": "steam"})");
     },
     "Prefabs/Frames/Levels/Level_97.json", "field 'steam' finds the object 'Back/lid/steam', which lacks"},
    {"ScriptNotOnRoot", [](auto& f) { f.Replace(kLevel, R"([{"type": "Level_97", "lidImage": "Back/lid"}])", "[]"); },
     "Prefabs/Frames/Levels/Level_97.json", "the root carries no level script Level_97"},
    // Animation copies of scene objects.
    {"AnimationCopyStartsOffItsOriginal",
     [](auto& f) { f.Replace("assets/Anims/Level_97/boil.anim.json", "[[0, 0]", "[[0, 12]"); },
     "Prefabs/Frames/Levels/Level_97.json",
     "animation 'boil' starts its copy of 'stove' at centre (12, 0) size 100 x 100, but 'Back/stove' stands at "
     "centre (0, 0) size 100 x 100"},
    // Texts.
    {"HintTextEmptyInAColumn", [](auto& f) { f.Replace(kTexts, "1,盖上盖子,\"Lid on, then wait\",", "1,盖上盖子,,"); },
     "Config/Localizedtest.csv", "hint 1 (level 97): the text '1' is empty in column EN"},
    {"HintTextRowMissing", [](auto& f) { f.Replace(kTexts, "t1,", "x1,"); }, "Config/Localizedtest.csv",
     "hint 1 (level 97) has no row 't1'"},
    {"NoticeTextRowMissing", [](auto& f) { f.Replace(kTexts, "savefailed,", "savefailure,"); },
     "Config/Localizedtest.csv", "the save notice has no row 'savefailed'"},
    {"TextRowShorterThanHeader", [](auto& f) { f.Replace(kTexts, ",냄비를 보세요", ""); }, "Config/Localizedtest.csv",
     "row 't1' has 4 cells, the header 5"},
    {"TextRowLongerThanHeader", [](auto& f) { f.Replace(kTexts, "\"Lid on, then wait\"", "Lid on, then wait"); },
     "Config/Localizedtest.csv", "row '1' has 6 cells, more than the header's 5"},
    {"TextLanguageColumnMissing", [](auto& f) { f.Replace(kTexts, "KEY,CN,EN,JP,KR", "KEY,CN,EN,JP,FR"); },
     "Config/Localizedtest.csv", "the header has no column KR"},
};

class ContentCheckBroken : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(ContentCheckBroken, NamesTheProblem) {
  const BrokenContent& broken = GetParam();
  ContentFixture fixture;
  broken.breakIt(fixture);
  const auto problems = CheckContent(fixture.Write());
  // File and text must match in the same problem, so the right words under the wrong file do not
  // pass.
  const bool named = std::any_of(problems.begin(), problems.end(), [&](const ContentProblem& p) {
    return p.file == broken.file && p.what.find(broken.what) != std::string::npos;
  });
  EXPECT_TRUE(named) << "expected under " << broken.file << ": ..." << broken.what << "...\nfound:\n"
                     << Listing(problems);
}

// Names each test after its case instead of a number, so a failure can be read, and run alone, by
// name.
INSTANTIATE_TEST_SUITE_P(ContentCheck, ContentCheckBroken, ::testing::ValuesIn(kBrokenContent),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace

// --assets-overlay: the overlay's content is checked over the shipped one. A kitchen overlay
// whose clip closes the input gate and never opens it would leave its level stuck for good.
TEST(ContentCheck, AnOverlayIsCheckedAndAClipThatNeverOpensTheGateIsAFault) {
  ContentFixture fixture;
  const std::string clips = "overlay/Anims/Kitchen/";
  fixture.files[clips + "stuck.anim.json"] = R"({"length": 1, "events": [{"time": 0, "method": "StartEvent"}]})";
  // The EndEvent at 1 follows the StartEvent at 0, so the gate ends open and there is no fault.
  fixture.files[clips + "reopened.anim.json"] =
      R"({"length": 1, "events": [{"time": 0, "method": "StartEvent"}, {"time": 1, "method": "EndEvent"}]})";
  // StartEvent1 with int 1 is not taken as closing the gate, so it needs no EndEvent.
  fixture.files[clips + "taps_on.anim.json"] =
      R"({"length": 1, "events": [{"time": 0, "method": "StartEvent1", "int": 1}]})";
  // An EndEvent does come, but StartEvent1 with int 0 closes the gate again at 0.8, after it. The
  // state at the end counts, not the mere presence of an EndEvent.
  fixture.files[clips + "closed_again.anim.json"] = R"({"length": 1, "events": [{"time": 0, "method": "StartEvent"},
      {"time": 0.5, "method": "EndEvent"}, {"time": 0.8, "method": "StartEvent1", "int": 0}]})";
  ContentRoots roots = fixture.Write();
  const std::string overlay = fs::path(roots.assets).parent_path().string() + "/overlay";
  EXPECT_TRUE(CheckContent(roots).empty()) << "without the overlay the fixture is clean";

  roots.overlays.push_back(overlay);
  const std::vector<ContentProblem> problems = CheckContent(roots);
  // Just stuck and closed_again are at fault. They are expected in name order, with paths relative
  // to the overlay's own root.
  ASSERT_EQ(problems.size(), 2u) << Listing(problems);
  EXPECT_EQ(problems[0].file, "Anims/Kitchen/closed_again.anim.json");
  EXPECT_EQ(problems[1].file, "Anims/Kitchen/stuck.anim.json");
  EXPECT_NE(problems[1].what.find("closes the input gate and no EndEvent after it opens it again"), std::string::npos)
      << problems[1].what;

  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(roots, out), 1);
  EXPECT_NE(out.str().find("2 problems in " + overlay + " over " + roots.assets), std::string::npos) << out.str();
}

// The channel tables are read, and a row may add only a link component or name a template.
TEST(ContentCheck, ChannelRowsNamingNoTemplateOrNoLinkComponentAreFaults) {
  ContentFixture fixture;
  // Type 0 adds the component named in Info and Type 1 replaces the object with the template named
  // there. Rows 1 and 4 are valid; GameController in row 2 is not a link component, and the
  // template of row 3 does not exist.
  fixture.files["assets/Config/ChannelDefualtCfg.json"] = R"([
    {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://rate.example.com"}},
    {"ID": 2, "Type": 0, "Info": "GameController"},
    {"ID": 3, "Type": 1, "Info": "Prefabs/Channel/Nowhere"},
    {"ID": 4, "Type": 1, "Info": "Prefabs/Frames/Levels/Level_97"}])";
  // A table that cannot be parsed is one problem in itself and must not hide those of the other
  // table.
  fixture.files["assets/Config/ChannelVivoCfg.json"] = "{not json";
  const std::vector<ContentProblem> problems = CheckContent(fixture.Write());
  const std::string listing = Listing(problems);
  EXPECT_NE(listing.find("Config/ChannelDefualtCfg.json: row 2 adds 'GameController', which is no channel link component"),
            std::string::npos) << listing;
  EXPECT_NE(listing.find("Config/ChannelDefualtCfg.json: row 3 replaces its object with no template 'Prefabs/Channel/Nowhere'"),
            std::string::npos) << listing;
  EXPECT_NE(listing.find("Config/ChannelVivoCfg.json: ChannelInfoVoCfgMgr: the table text is not a JSON array of records"),
            std::string::npos) << listing;
  // Two bad rows and one unreadable table make three; the exact count also shows that rows 1 and 4
  // were accepted.
  EXPECT_EQ(problems.size(), 3u) << listing;
}
