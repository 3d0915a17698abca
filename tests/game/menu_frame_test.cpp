// The inventory bar on a small fixture level (tests/fixtures/Prefabs/Frames/Levels/Level_90),
// played through engine::Input and real engine frames: taps take items into slots, drags lift
// them out of the bar and drop them on the pot, the level's use zone.

#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "headless_game.hpp"
#include "core/game_controller.hpp"
#include "data/data_manage.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The fixture levels' script: a tap takes the tapped item, and every use is written down.
class KitchenTestLevel : public LevelFrame {
 public:
  // Each use in order, as item name and zone name; the zone name is empty when the use came
  // without a zone.
  std::vector<std::pair<std::string, std::string>> used;

  void Init() override {
    LevelFrame::Init();
    // Items a level does not have are skipped, so one script can serve fixture levels with
    // different contents.
    for (const char* name : {"carrot", "egg", "salt"})
      if (GameObject* go = gameObject().FindDeep(name))
        UGUIEventListener::Get(go)->onClick = UGUIEventListener::VoidDelegate::Method(this, &KitchenTestLevel::Take);
  }
  // Only notes the call, so the tests see exactly which uses the bar passed on to the level.
  void UseGoods(const std::string& goodsName, GameObject* zoneGo) override {
    used.emplace_back(goodsName, zoneGo ? zoneGo->name() : "");
  }

 private:
  void Take(GameObject* go) { MenuFrame::Instance()->AddGoods(go); }
};
// The fixture prefabs can only build this script if its type is registered.
ENGINE_REGISTER_COMPONENT(KitchenTestLevel);

// Builds an item record whose only use zone is "pot". Num is the amount one pick-up gives, so an
// egg record with 2 puts two units into the slot.
GoodsData Item(const std::string& name, int num, bool isUse, int level) {
  GoodsData d;
  d.IconID = name;
  d.Num = num;
  d.IsUse = isUse;
  d.UseTarget = {"pot"};
  d.Sound = "goods_get";
  d.CurLevel = level;
  return d;
}

// Boots a whole headless game for each test, adds the item records, and offers finger moves in
// world coordinates. Each of those moves runs at least one engine frame, so the game has reacted
// before the next check.
struct LevelPlayFixture : ::testing::Test {
  // The process id keeps test programs running side by side apart. Tests within one process share
  // the name, which is why TearDown removes the folder.
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("fk-bar-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> eng;

  void SetUp() override {
    std::string error;
    eng = BootHeadlessGame(data, error);
    ASSERT_TRUE(eng) << error;
    // Another level's carrot comes first in the table and is not usable; level 90's own is.
    auto& table = DataManage::Instance().goodsList;
    table.insert(table.begin(), Item("carrot", 1, false, 7));
    table.push_back(Item("carrot", 1, true, 90));
    table.push_back(Item("egg", 2, true, 90));
    table.push_back(Item("salt", 1, false, 90));
  }
  // Runs even when SetUp stopped at its assertion, where resetting the empty pointer does nothing.
  // The engine goes first, before the cached templates and the data folder.
  void TearDown() override {
    eng.reset();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(data);
  }

  KitchenTestLevel* OpenLevel(const std::string& name) {
    // Gives null when the frame could not be opened as this script type, so a test can assert on
    // it.
    auto* level = dynamic_cast<KitchenTestLevel*>(FrameManager::Instance()->OpenFrame(name, true));
    Frames(2);
    return level;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  // Input takes screen points while the tests reckon in world units; the depth is dropped.
  static Vec2 Screen(Vec3 world) { return engine::Canvas::Main()->WorldToScreen({world.x, world.y}); }
  static Vec3 Centre(GameObject* go) { return go->rect().position(); }
  GameObject* Find(const std::string& name) { return FrameManager::Instance()->CurrentFrame()->gameObject().FindDeep(name); }

  void Tap(GameObject* go) {
    // The point is taken once, before any frame runs, so press and release hit the same spot even
    // if the press moves or hides the object.
    const Vec2 at = Screen(Centre(go));
    engine::Input::Get().InjectPointerMove(at);
    engine::Input::Get().InjectPointerDown(at);
    Frames(1);
    engine::Input::Get().InjectPointerUp(at);
    Frames(1);
  }
  // Press, MoveTo and Release are the parts of a drag, so a test can stop in between and look at
  // the held item.
  void Press(Vec3 world) {
    engine::Input::Get().InjectPointerMove(Screen(world));
    engine::Input::Get().InjectPointerDown(Screen(world));
    Frames(1);
  }
  void MoveTo(Vec3 world) {
    engine::Input::Get().InjectPointerMove(Screen(world));
    Frames(1);
  }
  void Release(Vec3 world) {
    engine::Input::Get().InjectPointerUp(Screen(world));
    Frames(1);
  }
  // Lifts the picture of `slot` straight up by `rise` world units, in small steps.
  Vec3 Lift(MenuGoodsItem* slot, float rise) {
    Vec3 p = Centre(&slot->goods->gameObject());
    Press(p);
    // A rise of 0.6 goes through 0.15, 0.30, 0.45 and 0.60. The finger stays down afterwards, and
    // the caller gets its last position to go on from or release at.
    for (int i = 1; i <= 4; ++i) MoveTo({p.x, p.y + rise * static_cast<float>(i) / 4, 0});
    return {p.x, p.y + rise, 0};
  }
  // Lifts the picture, carries it so that it sits on `target`, lets a frame of contacts pass and
  // lets go.
  Vec3 CarryOnto(MenuGoodsItem* slot, GameObject* target) {
    // Far enough to take the picture out of its slot; a smaller rise such as 0.4 leaves it there.
    Lift(slot, 0.6f);
    const Vec3 zone = Centre(target);
    // A lifted picture sits at the finger plus kFingerOffset, so the offset is taken off to bring
    // the picture, not the finger, onto the target. With an offset of (-0.5, 0.5) and a zone at
    // (2, 1), the finger goes to (2.5, 0.5).
    const Vec3 finger{zone.x - MenuGoodsItem::kFingerOffset.x, zone.y - MenuGoodsItem::kFingerOffset.y, 0};
    MoveTo(finger);
    MoveTo(finger);
    return finger;
  }
  void DropOn(MenuGoodsItem* slot, GameObject* target) { Release(CarryOnto(slot, target)); }
  // Null for an index past the end, since the list holds only the slots made so far.
  static MenuGoodsItem* Slot(int i) {
    MenuFrame* bar = MenuFrame::Instance();
    return i < static_cast<int>(bar->goodsList.size()) ? bar->goodsList[static_cast<std::size_t>(i)].get() : nullptr;
  }
  // Empty for a missing slot, one without a record and a switched-off one. The last matters
  // because a freed slot stays in the list, inactive, until it is used again.
  static std::string Held(int i) {
    MenuGoodsItem* s = Slot(i);
    return s && s->Data() && s->gameObject().activeSelf() ? s->Data()->IconID : "";
  }
};

using LevelFrameTest = LevelPlayFixture;
using MenuFrameTest = LevelPlayFixture;
using MenuGoodsTest = LevelPlayFixture;

TEST_F(LevelFrameTest, AttachesTheBarAndRecordsTheLevel) {
  KitchenTestLevel* level = OpenLevel("Level_90");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(GameController::Instance()->CurLevel(), 90);
  ASSERT_NE(MenuFrame::Instance(), nullptr);
  EXPECT_EQ(MenuFrame::Instance()->gameObject().parent(), &level->gameObject());
  EXPECT_FALSE(level->mask->activeSelf());
  EXPECT_EQ(MenuFrame::Instance()->levelNum->text, "90");
  EXPECT_FALSE(MenuFrame::Instance()->moveBtnPanel->gameObject().activeSelf()) << "a narrow background has no arrows";
  EXPECT_NE(MenuFrame::Instance()->GoodOkImg->sprite, nullptr) << "Langs/en_ok";
}

TEST_F(LevelFrameTest, WideBackgroundScrollsBetweenTwoPages) {
  KitchenTestLevel* narrow = OpenLevel("Level_92");
  // The limit itself counts as narrow; only a wider background scrolls.
  EXPECT_FALSE(narrow->isMove) << "exactly 1600 wide does not scroll";
  KitchenTestLevel* wide = OpenLevel("Level_91");
  ASSERT_TRUE(wide->isMove);
  GameObject* panel = &MenuFrame::Instance()->moveBtnPanel->gameObject();
  GameObject* left = panel->Find("leftBtn");
  GameObject* right = panel->Find("rightBtn");
  EXPECT_TRUE(panel->activeSelf());
  // The level starts on its left page, with the background shifted to positive x, so only the
  // right arrow is of use.
  EXPECT_EQ(wide->back->rect().localPosition().x, LevelFrame::kPageX);
  EXPECT_FALSE(left->activeSelf());
  EXPECT_TRUE(right->activeSelf());

  int scrolled = 0;
  wide->moveAction = CallBack::Function([&] { ++scrolled; });
  Tap(right);
  // The scroll takes several frames; the position is compared only after it has come to rest at
  // the mirrored x, and the callback has to have run exactly once.
  Frames(6);
  EXPECT_FLOAT_EQ(wide->back->rect().localPosition().x, -LevelFrame::kPageX);
  EXPECT_EQ(scrolled, 1);
  EXPECT_TRUE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  // False asks for the right page, where the background already is, so it must not move a further
  // page.
  wide->MoveBack(false);
  Frames(6);
  EXPECT_FLOAT_EQ(wide->back->rect().localPosition().x, -LevelFrame::kPageX) << "already on the right page";
}

TEST_F(MenuFrameTest, TapTakesTheItemIntoTheFirstSlotAndShowsThePanel) {
  OpenLevel("Level_90");
  MenuFrame* bar = MenuFrame::Instance();
  int confirmed = 0;
  bar->getCallBack = CallBack::Function([&] { ++confirmed; });
  GameObject* carrot = Find("carrot");
  Tap(carrot);
  EXPECT_FALSE(carrot->activeSelf());
  EXPECT_EQ(Held(0), "carrot");
  EXPECT_EQ(Slot(0)->gameObject().name(), "Item0");
  EXPECT_TRUE(Slot(0)->Data()->IsUse) << "the level's own record wins over another level's";
  ASSERT_TRUE(bar->getGoodsPanel->activeSelf());
  EXPECT_EQ(bar->getGoodsIcon->sprite, bar->goodsSpriteDic["carrot"]);
  // The icon lies at this point, yet the first hit has to be the level's background, which proves
  // that the panel's picture lets taps through to the items behind it.
  const auto hits = engine::EventSystem::Current()->RaycastAll(Screen(Centre(&bar->getGoodsIcon->gameObject())));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject->name(), "Back") << "the panel takes taps only on its button";

  Tap(Find("egg"));  // through the panel, which takes no taps but on its button
  EXPECT_EQ(Held(1), "egg");
  // The label shows the amount from the egg's record, both units from a single tap.
  EXPECT_EQ(Slot(1)->goodsNum->text, "2");
  Tap(bar->GoodOkImg ? &bar->GoodOkImg->gameObject() : nullptr);
  EXPECT_FALSE(bar->getGoodsPanel->activeSelf());
  EXPECT_EQ(confirmed, 1);
}

TEST_F(MenuFrameTest, AnIconLargerThanItsSlotIsShownInsideItInItsProportions) {
  OpenLevel("Level_90");
  MenuFrame* bar = MenuFrame::Instance();
  Tap(Find("salt"));  // its picture is 108 x 144, the slot 86 x 86
  ASSERT_EQ(Held(0), "salt");
  EXPECT_FLOAT_EQ(bar->getGoodsIcon->rect().rect().height, 144) << "the pick-up panel shows it at its natural size";

  const engine::Rect slot = Slot(0)->rect().rect();
  // The slot has two pictures, the one that stays behind and the one that is dragged, and both
  // have to fit.
  for (engine::Image* icon : {static_cast<engine::Image*>(Slot(0)->goodsback.get()),
                              Slot(0)->goods->gameObject().GetComponent<engine::Image>()}) {
    // DrawnRect gives the area the picture really covers within the icon's box. Here 108 x 144 is
    // halved to 54 x 72, which fits the 86 high slot and keeps three to four.
    const engine::Rect drawn = icon->DrawnRect(icon->rect().rect());
    EXPECT_FLOAT_EQ(drawn.height, 72);
    EXPECT_FLOAT_EQ(drawn.width, 54) << "three to four, as drawn";
    EXPECT_LE(drawn.height, slot.height);
  }
}

TEST_F(MenuGoodsTest, LiftsOnlyAboveTheLiftDistance) {
  OpenLevel("Level_90");
  Tap(Find("carrot"));
  MenuGoodsItem* slot = Slot(0);
  GameObject* picture = &slot->goods->gameObject();
  const Vec3 home = Centre(picture);

  const Vec3 low = Lift(slot, 0.4f);
  // Another 0.05 brings the rise to 0.45, still too little, so the picture has not left its place.
  MoveTo({low.x, low.y + 0.05f, 0});
  EXPECT_FALSE(slot->isMove);
  EXPECT_NEAR(Centre(picture).y, home.y, 1e-4);
  // Ends the first press, so that the second lift starts afresh from the slot.
  Release(low);

  const Vec3 high = Lift(slot, 0.6f);
  EXPECT_TRUE(slot->isMove);
  // The finger also goes sideways here, to show that a lifted picture follows it in both
  // directions at a fixed offset of half a unit left and half a unit up.
  const Vec3 finger{high.x + 0.3f, high.y + 0.2f, 0};
  MoveTo(finger);
  EXPECT_NEAR(Centre(picture).x, finger.x - 0.5f, 1e-3);
  EXPECT_NEAR(Centre(picture).y, finger.y + 0.5f, 1e-3);
  Release(finger);
  EXPECT_NEAR(Centre(picture).x, home.x, 1e-3) << "dropped off any zone: back to the slot";
  EXPECT_NEAR(Centre(picture).y, home.y, 1e-3);
  EXPECT_EQ(Held(0), "carrot");
}

TEST_F(MenuGoodsTest, DropOnArmedZoneUsesOneUnit) {
  KitchenTestLevel* level = OpenLevel("Level_90");
  Tap(Find("egg"));
  MenuGoodsItem* slot = Slot(0);
  const Vec3 home = Centre(&slot->goods->gameObject());

  // The finger is still down after this, so the armed state can be looked at before the release
  // uses the item.
  const Vec3 finger = CarryOnto(slot, Find("pot"));
  MenuGoods* picture = slot->goods.get();
  EXPECT_TRUE(picture->isTrigger);
  EXPECT_EQ(picture->triggerGo.get(), Find("pot"));
  EXPECT_FLOAT_EQ(picture->gameObject().rect().localScale.x, 1.2f) << "armed: a fifth larger";
  EXPECT_TRUE(picture->anim->GetBool("trigger"));
  Release(finger);
  EXPECT_FLOAT_EQ(picture->gameObject().rect().localScale.x, 1.0f);
  ASSERT_EQ(level->used.size(), 1u);
  EXPECT_EQ(level->used[0], std::make_pair(std::string("egg"), std::string("pot")));
  EXPECT_EQ(Held(0), "egg");
  // The egg came with two units and one is used. A single unit shows no number, so the label goes
  // blank.
  EXPECT_EQ(slot->Data()->Num, 1);
  EXPECT_EQ(slot->goodsNum->text, "");
  EXPECT_NEAR(Centre(&slot->goods->gameObject()).y, home.y, 1e-3);

  DropOn(slot, Find("pot"));
  EXPECT_EQ(level->used.size(), 2u);
  EXPECT_EQ(Held(0), "") << "the last unit frees the slot";
  EXPECT_FALSE(slot->gameObject().activeSelf());

  Tap(Find("carrot"));
  EXPECT_EQ(Held(0), "carrot") << "the next item fills the freed slot";
  // The carrot went into the slot the egg had left, so no second one was added.
  EXPECT_EQ(MenuFrame::Instance()->goodsList.size(), 1u);
}

TEST_F(MenuGoodsTest, TheItemsCloseUpWhenOneGoes) {
  OpenLevel("Level_90");
  Tap(Find("egg"));
  Tap(Find("carrot"));
  Tap(Find("salt"));
  ASSERT_EQ(Held(0), "egg");
  DropOn(Slot(0), Find("pot"));
  EXPECT_EQ(Held(0), "egg") << "one of two eggs used: the slot keeps the other";
  DropOn(Slot(0), Find("pot"));
  // The second egg is gone, so the carrot moves from slot 1 to 0 and the salt from 2 to 1, which
  // leaves slot 2 empty.
  EXPECT_EQ((std::vector<std::string>{Held(0), Held(1), Held(2)}), (std::vector<std::string>{"carrot", "salt", ""}));
  EXPECT_EQ(Slot(0)->goods->gameObject().activeInHierarchy(), true);
  // The picture that stays behind marks where the slot is; without one the slot itself is the
  // measure. This catches a moved picture still at its old place.
  EXPECT_NEAR(Centre(&Slot(0)->goods->gameObject()).x, Centre(Slot(0)->goodsback ? &Slot(0)->goodsback->gameObject() : &Slot(0)->gameObject()).x, 1e-3)
      << "the moved picture sits in its new slot";
}

TEST_F(MenuGoodsTest, NotUsableReturnsThePicture) {
  KitchenTestLevel* level = OpenLevel("Level_90");
  Tap(Find("salt"));
  MenuGoodsItem* slot = Slot(0);
  const Vec3 home = Centre(&slot->goods->gameObject());
  DropOn(slot, Find("pot"));
  // The drop reached the zone, but the record says the salt is not usable, so the level hears
  // nothing and no unit is lost.
  EXPECT_TRUE(level->used.empty());
  EXPECT_EQ(Held(0), "salt");
  EXPECT_NEAR(Centre(&slot->goods->gameObject()).x, home.x, 1e-3);

  // Opening the use later applies to the item already in the bar.
  MenuFrame::Instance()->FindData("salt")->IsUse = true;
  DropOn(slot, Find("pot"));
  EXPECT_EQ(level->used.size(), 1u);
  EXPECT_EQ(Held(0), "");
}

TEST_F(LevelFrameTest, OverFrameClosesInputOnceAndDragsDoNothing) {
  KitchenTestLevel* level = OpenLevel("Level_90");
  Tap(Find("carrot"));
  level->OverFrame(true, 0.8f, false);
  // The level is already over at this second call, and the checks below hold for the state after
  // both.
  level->OverFrame(false, 0.8f, false);
  EXPECT_TRUE(level->IsOver());
  EXPECT_TRUE(level->mask->activeSelf());
  EXPECT_FALSE(GameController::Instance()->isInput);
  // The finger moves are still fed in; with game input closed they must neither reach the level
  // nor cost the carrot.
  DropOn(Slot(0), Find("pot"));
  EXPECT_TRUE(level->used.empty());
  EXPECT_EQ(Held(0), "carrot");
}

TEST_F(MenuFrameTest, RestartKeepsTheBarEmptiedAndDropsTheCallback) {
  OpenLevel("Level_90");
  MenuFrame* bar = MenuFrame::Instance();
  Tap(Find("salt"));
  // Changes the record during play, so the check after the restart can tell a fresh record from a
  // kept one.
  bar->FindData("salt")->IsUse = true;
  bar->getCallBack = CallBack::Function([] {});
  FrameManager::Instance()->ResetFrame();
  Frames(2);
  // The bar outlives the restart, so its slots, records and callback have to be cleared rather
  // than go away with it.
  EXPECT_EQ(MenuFrame::Instance(), bar);
  EXPECT_EQ(Held(0), "");
  EXPECT_FALSE(bar->FindData("salt")->IsUse) << "records start from the table again";
  EXPECT_TRUE(bar->getCallBack.empty());
}

TEST_F(MenuFrameTest, PickUpsAddTheConfiguredAmountAndCombine) {
  auto& table = DataManage::Instance().goodsList;
  GoodsData bean = Item("bean", 1, true, 90);
  bean.IsCanCombine = true;
  // Beans combine with themselves: the third unit turns them into one soup.
  bean.ComposeNum = 3;
  bean.CombineItemID = "soup";
  GoodsData flour = Item("flour", 1, true, 90);
  flour.IsCanCombine = true;
  // Flour combines by partners instead: once both flour and water are in the bar, they become
  // dough.
  flour.ComposeID = {"flour", "water"};
  flour.CombineItemID = "dough";
  // Water carries the same partner list, so picking it up last can complete the pair.
  GoodsData water = flour;
  water.IconID = "water";
  for (const GoodsData& d : {bean, Item("soup", 1, true, 90), flour, water, Item("dough", 1, true, 90)})
    table.push_back(d);
  // Opened only after the table has been filled, so that the bar finds the new records.
  OpenLevel("Level_90");
  MenuFrame* bar = MenuFrame::Instance();

  bar->AddGoods("bean");
  bar->AddGoods("bean");
  EXPECT_EQ(bar->FindGoods("bean")->Data()->Num, 2) << "one more per pick-up, not the slot's count again";
  bar->AddGoods("flour");
  // The third bean reaches the count of 3. The beans leave slot 0 and the soup takes it at once,
  // so the flour stays in slot 1 and does not move up.
  bar->AddGoods("bean");
  EXPECT_EQ(bar->FindGoods("bean"), nullptr);
  EXPECT_EQ(Held(0), "soup") << "the combined item fills the first free slot";
  EXPECT_EQ(Held(1), "flour");
  bar->AddGoods("water");
  EXPECT_EQ(Held(1), "dough");
  EXPECT_EQ(bar->FindGoods("flour"), nullptr);
  // Water completed the pair, and the dough took the flour's slot, so the bar still has its two
  // slots.
  EXPECT_EQ(bar->goodsList.size(), 2u);
}

TEST_F(MenuFrameTest, ScreenshotOfTheBar) {
  OpenLevel("Level_90");
  Tap(Find("carrot"));
  Tap(Find("egg"));
  Tap(Find("egg"));
  Frames(1);
  // Written to the working directory, outside the data folder that TearDown removes, so the
  // pictures remain for a look after the run. Only the saving is checked, not what they show.
  const std::string file = std::filesystem::current_path().string() + "/menu_frame_bar.png";
  ASSERT_TRUE(eng->SaveScreenshot(file));
  EXPECT_TRUE(std::filesystem::exists(file));

  // The panel confirmed, the carrot held armed over the pot.
  Tap(&MenuFrame::Instance()->GoodOkImg->gameObject());
  CarryOnto(Slot(0), Find("pot"));
  // Lets the armed look play on for a while with the finger still down before the picture is
  // taken.
  Frames(12);
  ASSERT_TRUE(eng->SaveScreenshot(std::filesystem::current_path().string() + "/menu_frame_drag.png"));
  // Lifts the finger, so that the next level does not open in the middle of a drag.
  Release(Centre(Find("pot")));

  // A wide level on its left page: only the right arrow.
  OpenLevel("Level_91");
  ASSERT_TRUE(eng->SaveScreenshot(std::filesystem::current_path().string() + "/menu_frame_wide.png"));
}

}  // namespace

#include <sstream>

#include "automation/script_runner.hpp"

namespace {

// The scripted-play commands for items drive the same path: tap to take, drag out and drop to use.
TEST_F(LevelPlayFixture, ScriptsTakeAndUseItemsLikeAPlayer) {
  KitchenTestLevel* level = OpenLevel("Level_90");
  ASSERT_NE(level, nullptr);
  // The script names no zone for the carrot, so the use command has to find the pot by itself, as
  // the recorded use shows.
  std::istringstream script(
      "tap carrot\n"
      "expect item carrot 1\n"
      "use carrot\n"
      "expect noitem carrot\n"
      "state\n");
  std::ostringstream out;
  ScriptRunner runner(*eng);
  // Run returns 0 when each command has passed; otherwise its output explains the failure.
  EXPECT_EQ(runner.Run(script, out), 0) << out.str();
  EXPECT_EQ(level->used, (std::vector<std::pair<std::string, std::string>>{{"carrot", "pot"}}));
  EXPECT_NE(out.str().find("\"frame\":\"Level_90\""), std::string::npos) << out.str();

  // Nobody took an egg, so this has to fail. The same runner is used again, and its message counts
  // lines from 1 for the new script.
  std::istringstream wrong("expect item egg\n");
  std::ostringstream failed;
  EXPECT_EQ(runner.Run(wrong, failed), 1);
  EXPECT_NE(failed.str().find("FAIL line 1: expect item egg: expected 'egg' in the bar, found none"), std::string::npos)
      << failed.str();
}

}  // namespace
