// The level's pop-ups built from the game's own templates (assets/Prefabs/nodes/), over the
// fixture level Level_90 or the main frame, driven by taps through engine::Input.

#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "headless_game.hpp"
#include "audio/audio_manager.hpp"
#include "core/resources_manager.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "levelplay/begin_node.hpp"
#include "levelplay/guide_node.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_node.hpp"
#include "levelplay/show_node.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// A level that ignores the use of items, since these tests need it only as something for the
// pop-ups to open over.
class PopUpTestLevel : public LevelFrame {
 public:
  void UseGoods(const std::string&, GameObject*) override {}
};
ENGINE_REGISTER_COMPONENT(PopUpTestLevel);

// Boots a headless game on its own data folder and gives the tests taps, waiting and level
// opening. The four test names below share it and differ only in how results are grouped.
struct PopUpFixture : ::testing::Test {
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("fk-popups-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> eng;

  void SetUp() override {
    // This name is static and outlives the engine, so one left by an earlier test would make a
    // pop-up seem open here. TearDown clears it again for the tests that follow.
    NodeManager::currentNodeName.clear();
    std::string error;
    eng = BootHeadlessGame(data, error);
    ASSERT_TRUE(eng) << error;
  }
  void TearDown() override {
    eng.reset();
    NodeManager::currentNodeName.clear();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(data);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so a product just
  // under 216 still gives 216 and not 215.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  LevelFrame* OpenLevel() {
    auto* level = dynamic_cast<LevelFrame*>(FrameManager::Instance()->OpenFrame("Level_90", true));
    Frames(2);
    return level;
  }
  // The offset is added after the conversion, so it is in screen units and not canvas units.
  static Vec2 Screen(const GameObject* go, Vec2 offset = {}) {
    const engine::Vec3 p = go->rect().position();
    return engine::Canvas::Main()->WorldToScreen({p.x, p.y}) + offset;
  }
  // The press and the release fall in different frames, so the event system sees a full click.
  // Only one frame follows, so callers that wait for a frame change run more.
  void TapAt(Vec2 at) {
    engine::Input::Get().InjectPointerMove(at);
    engine::Input::Get().InjectPointerDown(at);
    Frames(1);
    engine::Input::Get().InjectPointerUp(at);
    Frames(1);
  }
  void Tap(const GameObject* go) { TapAt(Screen(go)); }
  // Opens the menu the way a player does, through the level's menu button. The result is null if
  // no menu came up, which Shown reports as not shown.
  MenuNode* OpenMenu() {
    OpenLevel();
    Tap(MenuFrame::Instance()->menuBtn.get());
    return NodeManager::GetNode<MenuNode>();
  }
  // Searches the whole data folder, so the test does not depend on where the file is kept. An
  // empty text means that nothing was saved.
  std::string SavedAudio() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
      if (entry.path().filename() == "Audio.json") {
        std::ifstream in(entry.path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
    return "";
  }
  // Accepts null, so a pop-up that was not found counts as hidden. It looks at the whole
  // hierarchy, because a hidden parent hides the pop-up too.
  static bool Shown(const Node* n) { return n && n->gameObject().activeInHierarchy(); }
};

using MenuNodeTest = PopUpFixture;
using BeginNodeTest = PopUpFixture;
using GuideNodeTest = PopUpFixture;
using ShowNodeTest = PopUpFixture;

TEST_F(MenuNodeTest, TheSliderShowsTheEffectVolumeAndPressingItsLeftEndSilencesAndSaves) {
  // Set before the menu opens, so the slider has to take its value from the audio manager.
  AudioManager::Instance()->SetSoundValue(0.8f);
  MenuNode* menu = OpenMenu();
  ASSERT_TRUE(Shown(menu));
  ASSERT_TRUE(menu->slider);
  ASSERT_TRUE(menu->soundIcon);
  EXPECT_FLOAT_EQ(menu->slider->value(), 0.8f);
  EXPECT_EQ(menu->tishiBtn->sprite, ResourcesManager::Instance()->GetSprite("Langs/en_0"));
  const auto speaker = [](const char* picture) {
    return ResourcesManager::Instance()->GetSprite(std::string("Com/") + picture);
  };
  EXPECT_EQ(menu->soundIcon->sprite, speaker("icon_sound_on"));

  const engine::RectTransform& track = menu->slider->gameObject().rect();
  const engine::Rect r = track.rect();
  // One unit inside the left edge, so that the press still hits the track. The value is then close
  // to 0 but not exactly 0, hence the tolerance of 0.02 below.
  TapAt(engine::Canvas::Main()->LocalToScreen(track, {r.x + 1, r.center().y}));
  EXPECT_NEAR(menu->slider->value(), 0.f, 0.02f);
  EXPECT_EQ(menu->soundIcon->sprite, speaker("icon_sound_off")) << "the speaker shows the silence";
  EXPECT_NEAR(AudioManager::Instance()->SoundValue(), 0.f, 0.02f);
  // The one slider drives the music as well as the effects.
  EXPECT_NEAR(AudioManager::Instance()->MusicValue(), 0.f, 0.02f);
  EXPECT_NE(SavedAudio(), "");
  EXPECT_TRUE(Shown(menu)) << "the menu stays open over the running level";

  // A press in the middle shows that the speaker picture comes back with the sound.
  TapAt(engine::Canvas::Main()->LocalToScreen(track, r.center()));
  EXPECT_GT(menu->slider->value(), 0.f);
  EXPECT_EQ(menu->soundIcon->sprite, speaker("icon_sound_on"));
}

TEST_F(MenuNodeTest, HomeAndRestartReplaceTheLevelAndTakeTheMenuWithIt) {
  // The second round starts from the main frame that the first one ended on, and OpenMenu opens
  // the level again.
  for (const bool home : {true, false}) {
    SCOPED_TRACE(home ? "home" : "restart");
    MenuNode* menu = OpenMenu();
    ASSERT_TRUE(Shown(menu));
    // These references report when their object is gone. A raw pointer could not show that, and
    // would be left dangling after the tap.
    const engine::Ref<LevelFrame> level = FrameManager::Instance()->CurrentFrame();
    const engine::Ref<MenuNode> menuRef = menu;
    Tap(home ? menu->homeBtn.get() : menu->resetBtn.get());
    Frames(2);
    EXPECT_TRUE(level.expired());
    EXPECT_TRUE(menuRef.expired());
    if (home) {
      EXPECT_NE(FrameManager::Instance()->GetFrame<MainFrame>(), nullptr);
      EXPECT_EQ(FrameManager::Instance()->CurrentFrame(), nullptr);
    } else {
      ASSERT_NE(FrameManager::Instance()->CurrentFrame(), nullptr);
      EXPECT_EQ(FrameManager::Instance()->CurrentFrame()->gameObject().name(), "Level_90");
    }
  }
}

TEST_F(MenuNodeTest, TheGuideStacksOverTheMenuAndItsCloseButtonLeavesTheMenuOpen) {
  MenuNode* menu = OpenMenu();
  Tap(menu->guideBtn.get());
  GuideNode* guide = NodeManager::GetNode<GuideNode>();
  ASSERT_TRUE(Shown(guide));
  EXPECT_TRUE(Shown(menu));
  // The name follows the pop-up on top, although the menu beneath it is still open.
  EXPECT_EQ(NodeManager::currentNodeName, "GuideNode");

  Tap(guide->btnClose.get());
  EXPECT_FALSE(Shown(guide));
  EXPECT_TRUE(Shown(menu));

  Tap(menu->btnClose.get());
  EXPECT_FALSE(Shown(menu));
}

TEST_F(MenuNodeTest, ClosingNeverReopensThePopUpItReplaced) {
  OpenLevel();
  GuideNode* guide = NodeManager::OpenNode<GuideNode>({}, true, true);
  // Opened with these flags the menu hides the guide, unlike the menu's own guide button, which
  // stacks the guide on top. Closing the menu must then leave the guide hidden.
  MenuNode* menu = NodeManager::OpenNode<MenuNode>({}, true, true);
  ASSERT_FALSE(Shown(guide));
  menu->Close(true);
  EXPECT_FALSE(Shown(menu));
  EXPECT_FALSE(Shown(guide));
}

TEST_F(BeginNodeTest, TheStoryButtonPlaysTheStoryWhichClosesItselfAtItsEnd) {
  MainFrame* main = FrameManager::Instance()->GetFrame<MainFrame>();
  ASSERT_NE(main, nullptr);
  Tap(main->gameObject().FindDeep("openingBtn"));
  BeginNode* begin = NodeManager::GetNode<BeginNode>();
  ASSERT_TRUE(Shown(begin));
  ASSERT_TRUE(begin->anim);
  const GameObject* mother = begin->gameObject().FindDeep("mother");
  // Read right after opening, before the mother has started to walk, so it serves as the first
  // panel's position here and again in the second showing.
  const float start = mother->rect().anchoredPosition.x;
  Seconds(3);
  EXPECT_TRUE(Shown(begin));
  EXPECT_GT(mother->rect().anchoredPosition.x, start) << "the mother has walked in";
  // Brings the total to about 6.6 seconds, past the event at the end of the clip. Nothing is
  // tapped in between, so the story must have closed itself.
  Seconds(3.6);
  EXPECT_FALSE(Shown(begin)) << "the clip's last event closes the node";

  // A second showing starts the story again from its first panel.
  Tap(main->gameObject().FindDeep("openingBtn"));
  ASSERT_TRUE(Shown(begin));
  Frames(1);
  // Without a restart she would still stand where the first showing left her.
  EXPECT_FLOAT_EQ(mother->rect().anchoredPosition.x, start);
}

TEST_F(GuideNodeTest, ItsCloseButtonHidesItForReuse) {
  GuideNode* guide = NodeManager::OpenNode<GuideNode>({}, true, true);
  ASSERT_TRUE(Shown(guide));
  Frames(1);
  Tap(guide->btnClose.get());
  EXPECT_FALSE(Shown(guide));
  // The same pointer means that the hidden pop-up was shown again and not built a second time.
  EXPECT_EQ(NodeManager::OpenNode<GuideNode>({}, true, true), guide);
}

TEST_F(ShowNodeTest, SetIconShowsAKnownItemAtItsNaturalSizeAndIgnoresAnUnknownOne) {
  ShowNode* show = NodeManager::OpenNode<ShowNode>({}, true, true);
  ASSERT_NE(show, nullptr);
  ASSERT_TRUE(show->icon);
  show->SetIcon("carrot");
  const auto carrot = ResourcesManager::Instance()->GetSprite("Goods/carrot");
  ASSERT_NE(carrot, nullptr);
  EXPECT_EQ(show->icon->sprite, carrot);
  // Taken after the known item was set, so the unknown one must leave both the picture and its
  // size as they were.
  const Vec2 natural = show->icon->rect().sizeDelta;

  show->SetIcon("no_such_item");
  EXPECT_EQ(show->icon->sprite, carrot);
  EXPECT_EQ(show->icon->rect().sizeDelta.x, natural.x);
  EXPECT_EQ(show->icon->rect().sizeDelta.y, natural.y);
}

}  // namespace
