/*
 * Checks how a channel config changes built objects: a ChannelLink names a row by ID, and once a
 * frame has run, a Type 0 row has added a link component to the marked object, while a Type 1 row
 * has put a template in place of an object. The fixture writes its own config and templates to a
 * temporary folder, and the tests build a small panel, run one frame and look at the result. The
 * config table, the resource root, the template cache and the current app services are shared by
 * the whole process, so they are set up before a panel is built and put back afterwards. The last
 * test reads the shipped configs instead.
 */
#include "sdk/channel_manager.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/platform/log.hpp"
#include "sdk/channel_info_vo.hpp"
#include "sdk/channel_link.hpp"
#include "sdk/rate_open_url_script.hpp"

namespace {

using OVChannel::ChannelInfoVoCfgMgr;
using OVChannel::ChannelManager;

// Ten rows with nine IDs. Rows 1, 2 and 5 can be applied; 3 names a template that is not written,
// 4 an unknown script, 6 has no Type and 7 an empty Info. Row 8 names a component that is no
// channel link, and row 9 a template that links back to row 9.
constexpr const char* kConfig = R"([
  {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://rate.example.com/fk"}},
  {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://second.example.com"}},
  {"ID": 2, "Type": 1, "Info": "Prefabs/Channel/Swap"},
  {"ID": 3, "Type": 1, "Info": "Prefabs/Channel/Missing"},
  {"ID": 4, "Type": 0, "Info": "NoSuchScript"},
  {"ID": 5, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key2": "https://other.example.com"}},
  {"ID": 6, "Info": "Prefabs/Channel/Swap"},
  {"ID": 7, "Type": 1, "Info": ""},
  {"ID": 8, "Type": 0, "Info": "GameController"},
  {"ID": 9, "Type": 1, "Info": "Prefabs/Channel/Loop"}
])";

// Own assets root (a channel config and the swap-in template) and a link launcher that records.
class ChannelManagerTest : public ::testing::Test {
 protected:
  ChannelManagerTest() : root_(MakeTempFolder()), services_(Options()), previousServices_(engine::AppServices::Current()) {
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(root_ + "/Config");
    std::filesystem::create_directories(root_ + "/Prefabs/Channel");
    engine::fs::WriteAllText(root_ + "/Config/ChannelTestCfg.json", kConfig);
    engine::fs::WriteAllText(root_ + "/Prefabs/Channel/Swap.json",
                             R"({"name": "Swapped", "rect": {"pos": [12, 34], "size": [50, 60]}})");
    // Replaced by itself: its own link names the row that brought it.
    engine::fs::WriteAllText(root_ + "/Prefabs/Channel/Loop.json",
                             R"({"name": "Loop", "rect": {}, "components": [{"type": "ChannelLink", "ID": 9}]})");
    // The root must point at the new folder before Init, which gets a path relative to it.
    // Clearing both caches keeps content loaded under the earlier root from being served here.
    engine::Resources::SetRoot(root_);
    engine::Resources::ClearCache();
    engine::Templates::ClearCache();
    engine::AppServices::SetCurrent(&services_);
    // The table outlives a single test, so rows left by an earlier one are dropped before this
    // config is read.
    ChannelInfoVoCfgMgr::SP().Clear();
    ChannelManager::SP().Init("Config/ChannelTestCfg");
  }
  ~ChannelManagerTest() override {
    ChannelInfoVoCfgMgr::SP().Clear();
    // services_ is a member and dies after this body, so the global pointer has to be moved off it
    // first.
    engine::AppServices::SetCurrent(previousServices_);
    engine::Resources::SetRoot(previousRoot_);
    engine::Resources::ClearCache();
    engine::Templates::ClearCache();
    // With an error code remove_all reports a failure without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // A panel with a marked child "Marker" (a button) and a "Holder/Target" it may point at.
  engine::GameObject* Build(int id, bool pointAtTarget) {
    // Without "Go" the row acts on the marked object itself; with it, a template row replaces
    // Holder/Target and leaves the marker alone.
    const std::string go = pointAtTarget ? R"(, "Go": "Holder/Target")" : "";
    const std::string text = R"({"name": "Panel", "rect": {}, "children": [
        {"name": "Marker", "rect": {}, "components": [{"type": "Button"}, {"type": "ChannelLink", "ID": )" +
                             std::to_string(id) + go + R"(}]},
        {"name": "Holder", "rect": {}, "children": [{"name": "Target", "rect": {}}]}]})";
    auto tmpl = engine::Templates::Parse("Panel", text);
    // Gives null if the text does not parse. The panel becomes a root of world_, and the caller
    // runs a frame before looking for the row's effect.
    return tmpl ? engine::Templates::Instantiate(*tmpl, nullptr, world_) : nullptr;
  }

  // Members are built in this order: Options() reads root_ while services_ is being built, and the
  // launcher writes to opened_, so both must stay declared before services_.
  std::string root_;
  std::vector<std::string> opened_;
  engine::AppServices services_;
  engine::AppServices* previousServices_;
  std::string previousRoot_;
  engine::World world_;

 private:
  // mkdtemp writes the final name over the X's in place, so pattern itself holds the folder's path
  // afterwards.
  static std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fk-channel-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  engine::AppServicesOptions Options() {
    engine::AppServicesOptions options;
    options.dataDir = root_ + "/data";
    options.headless = true;
    // Records the link in place of opening it and reports success. It captures the fixture, which
    // outlives services_ because that is one of its members.
    options.linkLauncher = [this](const std::string& url) {
      opened_.push_back(url);
      return true;
    };
    return options;
  }
};

TEST_F(ChannelManagerTest, TableKeepsTheFirstRowOfAnIdAndDefaultsTheType) {
  ChannelInfoVoCfgMgr& table = ChannelInfoVoCfgMgr::SP();
  EXPECT_EQ(table.ItemTable().size(), 9u);
  ASSERT_NE(table.GetConfig(1), nullptr);
  EXPECT_EQ(table.GetConfig(1)->Others.at("Key1"), "https://rate.example.com/fk");
  // A row without a Type gets -1, which is neither of the two kinds, so row 6 is loaded but never
  // applied.
  EXPECT_EQ(table.GetConfig(6)->Type, -1);
  EXPECT_EQ(table.GetConfig(99), nullptr);

  // Emptied first, so that a size of 0 afterwards shows that a config that does not exist adds no
  // rows and does no other harm.
  table.Clear();
  ChannelManager::SP().Init("Config/ChannelNobodyShipped");
  EXPECT_EQ(table.ItemTable().size(), 0u);
}

TEST_F(ChannelManagerTest, RateRowTurnsTheMarkedButtonIntoALinkButton) {
  engine::GameObject* panel = Build(1, false);
  ASSERT_NE(panel, nullptr);
  world_.RunFrame(1.0 / 60);
  engine::GameObject* marker = panel->Find("Marker");
  auto* rate = marker->GetComponent<RateOpenUrlScript>();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->m_URL, "https://rate.example.com/fk");
  // Invokes the button's click directly, with no pointer involved; the link must then travel
  // through the app services to the recording launcher.
  marker->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(opened_, std::vector<std::string>{"https://rate.example.com/fk"});
}

// The row has only Key2. The component is added all the same, with an empty m_URL, so a missing
// key does not count as a row that cannot apply.
TEST_F(ChannelManagerTest, RateRowWithoutKey1KeepsAnEmptyLink) {
  engine::GameObject* panel = Build(5, false);
  world_.RunFrame(1.0 / 60);
  auto* rate = panel->Find("Marker")->GetComponent<RateOpenUrlScript>();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->m_URL, "");
}

// The replacement goes under Holder, where Target was, but keeps the name and the position (12,
// 34) from its own template.
TEST_F(ChannelManagerTest, TemplateRowReplacesGoUnderItsParent) {
  engine::GameObject* panel = Build(2, true);
  world_.RunFrame(1.0 / 60);
  EXPECT_EQ(panel->Find("Holder/Target"), nullptr);
  engine::GameObject* swapped = panel->Find("Holder/Swapped");
  ASSERT_NE(swapped, nullptr);
  EXPECT_FLOAT_EQ(swapped->rect().anchoredPosition.x, 12);
  EXPECT_FLOAT_EQ(swapped->rect().anchoredPosition.y, 34);
  EXPECT_NE(panel->Find("Marker"), nullptr);
}

TEST_F(ChannelManagerTest, TemplateRowWithoutGoReplacesTheMarkedObject) {
  engine::GameObject* panel = Build(2, false);
  world_.RunFrame(1.0 / 60);
  EXPECT_EQ(panel->Find("Marker"), nullptr);
  EXPECT_NE(panel->Find("Swapped"), nullptr);
}

TEST_F(ChannelManagerTest, RowsThatCannotApplyLeaveTheObjectAsBuilt) {
  // In turn: a missing template, an unknown script, no Type, an empty Info and an ID without a
  // row. The lookups start from the panel just built, so panels left in world_ by earlier passes
  // don't disturb them.
  for (int id : {3, 4, 6, 7, 99}) {
    SCOPED_TRACE(id);
    engine::GameObject* panel = Build(id, true);
    world_.RunFrame(1.0 / 60);
    EXPECT_NE(panel->Find("Holder/Target"), nullptr);
    EXPECT_EQ(panel->Find("Holder/Swapped"), nullptr);
    EXPECT_EQ(panel->Find("Marker")->GetComponent<RateOpenUrlScript>(), nullptr);
  }
}

// A row may only add a channel link component and replace an object with a template; a
// replacement whose template links back to the same row would build itself without end.
TEST_F(ChannelManagerTest, RowsAddOnlyLinkComponentsAndAReplacementNeverRecurses) {
  engine::LogCapture log;
  engine::GameObject* panel = Build(8, false);
  world_.RunFrame(1.0 / 60);
  EXPECT_EQ(panel->Find("Marker")->GetComponent<GameController>(), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'GameController', which is no channel link component"));

  Build(9, false);
  world_.RunFrame(1.0 / 60);
  int loops = 0;
  for (const auto& root : world_.roots())
    for (const auto* link : root->GetComponentsInChildren<OVChannel::ChannelLink>(true))
      if (link->gameObject().name() == "Loop") ++loops;
  // Exactly one: 0 would mean the replacement never happened, and more would mean that the link
  // inside the new object had replaced it again.
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "with that template again"));
}

// Runs without the fixture, so it saves and restores the resource root itself. The empty channel
// name is checked along with the others, as it must lead to a usable config too.
TEST(ChannelManagerConfigTest, EveryShippedChannelConfigHasARateRowAndASwapRow) {
  const std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(FK_ASSETS_DIR);
  engine::Templates::ClearCache();
  for (const char* channel : {"appstore", "googleplay", "taptap", "oppo", "vivo", "m4399", "review", ""}) {
    SCOPED_TRACE(channel);
    ChannelInfoVoCfgMgr& table = ChannelInfoVoCfgMgr::SP();
    table.Clear();
    ChannelManager::SP().Init(GameController::ChannelConfigPath(channel));
    for (int id : {1, 2}) {
      const OVChannel::ChannelInfoVo* row = table.GetConfig(id);
      ASSERT_NE(row, nullptr) << id;
      // Either ID may hold either kind of row, so the checks follow the row's Type and not its
      // number.
      if (row->Type == 0) {
        EXPECT_EQ(row->Info, "RateOpenUrlScript");
        // rfind with position 0 can match only at the very start, which makes this a test for the
        // prefix.
        EXPECT_EQ(row->Others.at("Key1").rfind("https://", 0), 0u);
      } else {
        EXPECT_EQ(row->Type, 1);
        EXPECT_NE(engine::Templates::Load(row->Info), nullptr) << row->Info;
      }
    }
  }
  ChannelInfoVoCfgMgr::SP().Clear();
  engine::Resources::SetRoot(previousRoot);
  engine::Templates::ClearCache();
}

}  // namespace
