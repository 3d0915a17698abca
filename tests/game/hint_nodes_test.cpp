// The hint offer and the answer pages, built from the game's templates over the fixture level
// Level_90 and driven by taps. A fake ad system stands in for the rewarded video: the test says
// when a video ends and whether it was watched through.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "headless_game.hpp"
#include "core/resources_manager.hpp"
#include "data/data_manage.hpp"
#include "data/lt_localization.hpp"
#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "fake_ads_adapter.hpp"
#include "levelplay/get_hint_node.hpp"
#include "levelplay/hint_node.hpp"
#include "levelplay/menu_frame.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"
#include "sdk/ex_ads_manager.hpp"
#include "timing/ov_event_manager.hpp"

namespace {

using engine::GameObject;

// Names the frame that is opened and is also the id in the level record and the hints. The three
// must agree, or the nodes would find no hints for the open level.
constexpr int kLevel = 90;

struct HintFixture : ::testing::Test {
  // The process id keeps test processes running side by side apart. Tests within one process share
  // the path, so TearDown has to empty it.
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("fk-hints-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();

  void SetUp() override {
    // currentNodeName is static and outlives the engine, so a name left by an earlier test would
    // carry over into this one.
    NodeManager::currentNodeName.clear();
    std::string error;
    eng = BootHeadlessGame(data, error);
    ASSERT_TRUE(eng) << error;
    ASSERT_NE(FrameManager::Instance()->OpenFrame("Level_" + std::to_string(kLevel), true), nullptr);
    Frames(2);
    DataManage::Instance().levelList.push_back(LevelData{.id = kLevel});
    // Hints 1 and 2 have texts in the shipped table ("t1", "1", "2").
    UseHints({{.Id = 1, .Level = kLevel, .TipImg = "hint_1"}, {.Id = 2, .Level = kLevel, .TipImg = "hint_2"}});
  }
  // The ad system is taken out while the engine still exists, and the cached templates go after
  // the engine that used them. The folder is removed last, when the engine can no longer write to
  // it.
  void TearDown() override {
    EXADSManager::Init(nullptr);
    eng.reset();
    NodeManager::currentNodeName.clear();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(data);
  }

  // Replaces the whole list, so hints from an earlier call do not add up.
  void UseHints(std::vector<LevelHint> hints) { DataManage::Instance().hintList = std::move(hints); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  // Goes through the input system and not straight to the object, so whatever lies at that point
  // receives the tap. Press and release fall in separate frames, letting the game see each of
  // them.
  void Tap(const GameObject* go) {
    const engine::Vec3 p = go->rect().position();
    const engine::Vec2 at = engine::Canvas::Main()->WorldToScreen({p.x, p.y});
    engine::Input::Get().InjectPointerMove(at);
    engine::Input::Get().InjectPointerDown(at);
    Frames(1);
    engine::Input::Get().InjectPointerUp(at);
    Frames(1);
  }
  // Taps a button that asks for a video (the start-up ad system is replaced first), then ends
  // the video.
  void WatchVideo(const GameObject* button, bool watchedThrough) {
    // Init comes before the tap so that the request reaches the fake, which counts it. The result
    // is sent only after the tap, once the button has asked for the video. std::any needs an exact
    // type match on reading, so the payload must remain a bool.
    EXADSManager::Init(ads);
    Tap(button);
    Orvek::OVEventManager::SP->ExecuteEvent(EXADSManager::RewardedVideoOver_ADS, {std::any(watchedThrough)});
    Frames(1);
  }
  GetHintNode* OpenGetHint() {
    Tap(&MenuFrame::Instance()->tiShiBtn->gameObject());
    return NodeManager::GetNode<GetHintNode>();
  }
  // Reads the file anew on each call, so a check proves that the change was written to disk and
  // not merely held in memory. The result is null when no record has the level's id, and value()
  // must not be called on null.
  nlohmann::json SavedLevel() const {
    std::ifstream in(data / "config" / "Level.json");
    std::stringstream s;
    s << in.rdbuf();
    for (const auto& record : nlohmann::json::parse(s.str(), nullptr, false))
      if (record.value("id", 0) == kLevel) return record;
    return {};
  }
  // A null component counts as not shown. activeInHierarchy also takes the parents into account,
  // so a button inside a closed node is not shown even if it is active itself.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
};

using GetHintNodeTest = HintFixture;
using HintNodeTest = HintFixture;

TEST_F(GetHintNodeTest, EachWatchedVideoUnlocksTheNextStepAndSavesIt) {
  GetHintNode* offer = OpenGetHint();
  ASSERT_TRUE(Shown(offer));
  EXPECT_FALSE(Shown(offer->text_ts.get()));
  EXPECT_TRUE(Shown(offer->btn_hdts.get()));
  EXPECT_TRUE(Shown(offer->btn_hdda.get()));
  EXPECT_FALSE(Shown(offer->btn_wzda.get()));

  // Shown() accepts null, but the taps below dereference these buttons, so they are checked first.
  ASSERT_TRUE(offer->btn_hdda && offer->btn_hdts && offer->btn_wzda);
  // The fake is installed by hand because no video is expected: WatchVideo would also send a
  // result event.
  EXADSManager::Init(ads);
  Tap(&offer->btn_hdda->gameObject());
  EXPECT_EQ(ads->videosShown, 0) << "the answer is not offered before the hint";

  WatchVideo(&offer->btn_hdts->gameObject(), false);
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_FALSE(Shown(offer->text_ts.get())) << "a video left early grants nothing";
  // Either nothing has been saved for the level yet or its hint flag is off; both mean that
  // nothing was granted.
  EXPECT_TRUE(SavedLevel().is_null() || !SavedLevel().value("hint", false));

  WatchVideo(&offer->btn_hdts->gameObject(), true);
  EXPECT_TRUE(Shown(offer->text_ts.get()));
  EXPECT_EQ(offer->text_ts->text, LTLocalization::GetText("t1")) << "the level's first hint carries the text";
  EXPECT_FALSE(Shown(offer->btn_hdts.get()));
  EXPECT_TRUE(offer->btn_hdda->interactable);
  EXPECT_EQ(MenuFrame::Instance()->tiShiBtn->sprite, ResourcesManager::Instance()->GetSprite("Com/tishiyou"));
  EXPECT_TRUE(SavedLevel().value("hint", false));
  // The default is the opposite of the expected value, so a record without the field fails the
  // check and cannot pass by accident.
  EXPECT_FALSE(SavedLevel().value("answer", true));

  WatchVideo(&offer->btn_hdda->gameObject(), true);
  // The abandoned video, the one for the hint and the one for the answer.
  EXPECT_EQ(ads->videosShown, 3);
  auto* answer = NodeManager::GetNode<HintNode>();
  EXPECT_TRUE(Shown(answer)) << "the second reward opens the answer";
  EXPECT_FALSE(Shown(offer)) << "closed by the answer";
  EXPECT_EQ(NodeManager::currentNodeName, "HintNode");
  EXPECT_TRUE(SavedLevel().value("answer", false));

  // The node is opened again from the menu to show that the unlocked state survives closing. The
  // count staying at 3 proves that this way to the answer asks for no video.
  Tap(answer->btnClose.get());
  offer = OpenGetHint();
  ASSERT_TRUE(Shown(offer));
  EXPECT_TRUE(Shown(offer->btn_wzda.get())) << "from now on the answer is shown, not sold";
  EXPECT_FALSE(Shown(offer->btn_hdda.get()));
  Tap(&offer->btn_wzda->gameObject());
  EXPECT_TRUE(Shown(NodeManager::GetNode<HintNode>()));
  EXPECT_EQ(ads->videosShown, 3);
}

TEST_F(GetHintNodeTest, ClosedOfferNoLongerFollowsLevelChanges) {
  GetHintNode* offer = OpenGetHint();
  ASSERT_TRUE(Shown(offer));
  Tap(offer->btnClose.get());
  EXPECT_FALSE(Shown(offer));
  // An empty callback shows that the closed node has unsubscribed; otherwise a later level change
  // would still call into it.
  EXPECT_FALSE(static_cast<bool>(DataManage::Instance().onUpdataLevel));
}

TEST_F(HintNodeTest, ArrowsTurnBetweenTwoPagesAndLandExactly) {
  HintNode* answer = NodeManager::OpenNode<HintNode>({}, true, true);
  ASSERT_TRUE(answer);
  // Fetched once and read again after the node is closed and reopened, so the test relies on
  // closing to keep the node's objects.
  GameObject* content = answer->scrollRect->content.get();
  ASSERT_TRUE(content);
  ASSERT_EQ(answer->hintItems.size(), 2u);
  EXPECT_TRUE(Shown(answer->hintItems[0].get()));
  EXPECT_TRUE(Shown(answer->hintItems[1].get()));
  EXPECT_EQ(answer->hintItems[1]->text->text, LTLocalization::GetText("2"));
  EXPECT_FALSE(answer->leftBtn->activeSelf());
  EXPECT_TRUE(answer->rightBtn->activeSelf());

  Tap(answer->rightBtn.get());
  // Gives the page turn time to finish, since the position is then compared with the exact end
  // value.
  Frames(5);
  EXPECT_FLOAT_EQ(content->rect().localPosition().x, HintNode::kSecondPageX);
  EXPECT_TRUE(answer->leftBtn->activeSelf());
  EXPECT_FALSE(answer->rightBtn->activeSelf());

  Tap(answer->leftBtn.get());
  Frames(5);
  EXPECT_FLOAT_EQ(content->rect().localPosition().x, 0);
  EXPECT_FALSE(answer->leftBtn->activeSelf());
  EXPECT_TRUE(answer->rightBtn->activeSelf());

  // Closes from the second page on purpose: from the first one, the check after reopening would
  // pass even without a reset.
  Tap(answer->rightBtn.get());
  Frames(5);
  answer->Close(false);
  EXPECT_FALSE(Shown(answer->hintItems[0].get())) << "closing puts the pages away";
  answer = NodeManager::OpenNode<HintNode>({}, true, true);
  EXPECT_FLOAT_EQ(content->rect().localPosition().x, 0) << "every opening starts on the first page";
}

TEST_F(HintNodeTest, PagesShownFollowTheLevelsHints) {
  struct Case {
    const char* name;
    std::vector<LevelHint> hints;
    bool first, second, right;
  };
  const LevelHint a{.Id = 1, .Level = kLevel, .TipImg = "hint_1"};
  const LevelHint b{.Id = 2, .Level = kLevel, .TipImg = "hint_2"};
  const LevelHint other{.Id = 3, .Level = kLevel + 1, .TipImg = "hint_3"};
  // In the first case the hint for level 91 is filtered out, leaving one page and no arrows. In
  // the second, three hints exceed the two pages, so neither is filled, yet the right arrow is
  // still expected.
  for (const Case& c : {Case{"one page", {a, other}, true, false, false},
                        Case{"more hints than pages fill none", {a, b, a}, false, false, true}}) {
    SCOPED_TRACE(c.name);
    UseHints(c.hints);
    HintNode* answer = NodeManager::OpenNode<HintNode>({}, true, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(Shown(answer->hintItems[0].get()), c.first);
    EXPECT_EQ(Shown(answer->hintItems[1].get()), c.second);
    EXPECT_FALSE(answer->leftBtn->activeSelf());
    EXPECT_EQ(answer->rightBtn->activeSelf(), c.right);
    // The text is compared only where the first page is filled; in the other case it carries no
    // hint.
    if (c.first) {
      EXPECT_EQ(answer->hintItems[0]->text->text, LTLocalization::GetText("1"));
    }
    // Each case needs a fresh opening, because the pages are set up from the hint list when the
    // node opens.
    answer->Close(false);
  }
}

}  // namespace
