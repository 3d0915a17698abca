// Pop-up nodes built from the fixture templates tests/fixtures/Prefabs/nodes/ ("MenuNode" and
// "GuideNode" close by hiding, "GetHintNode" by being destroyed), over a main frame on a canvas
// that real taps reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/ui_events_test_support.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"

namespace {

using engine::LogLevel;
using Names = std::vector<std::string>;

// Counts the lifecycle calls NodeManager makes.
class CountingNode : public Node {
 public:
  int inits = 0, opens = 0, closes = 0;
  void Init() override {
    ++inits;
    // The base call does the real work; the three overrides only count on the way, so dropping one
    // would change how the node behaves.
    Node::Init();
  }
  void Open() override {
    ++opens;
    Node::Open();
  }
  void Close(bool isOpenLast) override {
    ++closes;
    Node::Close(isOpenLast);
  }
};
// The fixture templates build nodes of this class, which is why the Open helper below can cast to
// it.
ENGINE_REGISTER_COMPONENT(CountingNode);

// Ignores goods; it serves as a level frame for nodes to be opened on.
class FixtureLevel : public LevelFrame {
 public:
  void UseGoods(const std::string&, engine::GameObject*) override {}
};

struct NodeManagerTest : ::testing::Test {
  uitest::UiFixture ui;
  // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put it
  // back.
  std::string previousRoot = engine::Resources::Root();
  FrameManager* frames = nullptr;
  engine::GameObject* mainFrame = nullptr;

  void SetUp() override {
    engine::Resources::SetRoot(FK_TEST_DIR "/fixtures");
    engine::Templates::ClearCache();
    // The name is static and outlives a test; a leftover one would pass for the current node of
    // the next test.
    NodeManager::currentNodeName.clear();
    frames = ui.root->AddComponent<FrameManager>();
    frames->canvas = ui.canvas;
    mainFrame = Stretched("MainFrame");
    frames->SetMainFrame(mainFrame->AddComponent<Frame>());
  }
  void TearDown() override {
    NodeManager::currentNodeName.clear();
    engine::Resources::SetRoot(previousRoot);
    engine::Templates::ClearCache();
  }

  // Anchors at opposite corners with no size difference make the object fill its parent.
  engine::GameObject* Stretched(const std::string& name) {
    engine::GameObject* o = ui.world.CreateObject(name, ui.root);
    o->rect().anchorMin = {0, 0};
    o->rect().anchorMax = {1, 1};
    o->rect().sizeDelta = {0, 0};
    return o;
  }
  // Answers null when the opening fails and also when the node is of another class.
  static CountingNode* Open(const std::string& name, bool isCloseLastNode = true, bool isAddToRecord = true) {
    return dynamic_cast<CountingNode*>(NodeManager::OpenNode(name, isCloseLastNode, isAddToRecord));
  }
  static bool Shown(const Node* n) { return n && n->gameObject().activeSelf(); }
  // The last child counts as the front one, as later siblings are drawn over earlier ones.
  static bool IsFront(const Node* n) {
    const engine::GameObject* parent = n->gameObject().parent();
    return parent && parent->child(parent->childCount() - 1) == &n->gameObject();
  }
};

TEST_F(NodeManagerTest, OpeningOverTheCurrentNodeClosesItAndRecordsItsName) {
  CountingNode* getHint = Open("GetHintNode");
  ASSERT_NE(getHint, nullptr);
  EXPECT_EQ(getHint->gameObject().name(), "GetHintNode");
  EXPECT_EQ(getHint->nodeName, "GetHintNode");
  EXPECT_EQ(getHint->gameObject().parent(), mainFrame);
  EXPECT_TRUE(Shown(getHint));
  EXPECT_EQ(NodeManager::currentNodeName, "GetHintNode");

  CountingNode* menu = Open("MenuNode");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->lastNodeList, Names{"GetHintNode"});
  EXPECT_EQ(NodeManager::currentNodeName, "MenuNode");
  // The closed node can still be read here because no frame has run since it was closed. After the
  // ui.Frame below, getHint must not be used.
  EXPECT_EQ(getHint->closes, 1);
  EXPECT_TRUE(IsFront(menu));
  EXPECT_EQ(NodeManager::GetNode("GetHintNode"), nullptr) << "closed in Destroy mode: gone at once for the game";
  ui.Frame();
  EXPECT_EQ(mainFrame->Find("GetHintNode"), nullptr);
}

TEST_F(NodeManagerTest, OpeningTheCurrentNodeAgainBringsItToTheFrontAndRecordsNothing) {
  CountingNode* menu = Open("MenuNode");
  // A new last child covers the menu, so opening the menu again has something to move it past.
  ui.world.CreateObject("Cover", mainFrame);
  ASSERT_FALSE(IsFront(menu));

  EXPECT_EQ(Open("MenuNode"), menu);
  EXPECT_TRUE(IsFront(menu));
  EXPECT_EQ(menu->inits, 1);
  // Opening the current node again calls Open a second time on the same object, without Init or
  // Close.
  EXPECT_EQ(menu->opens, 2);
  EXPECT_EQ(menu->closes, 0);
  EXPECT_TRUE(menu->lastNodeList.empty());
  EXPECT_EQ(NodeManager::currentNodeName, "MenuNode");
}

TEST_F(NodeManagerTest, AGuideOverThePauseMenuLeavesTheMenuOpenBeneathIt) {
  CountingNode* menu = Open("MenuNode");
  CountingNode* guide = Open("GuideNode", /*isCloseLastNode=*/false);
  EXPECT_TRUE(Shown(menu));
  EXPECT_EQ(menu->closes, 0);
  EXPECT_TRUE(Shown(guide));
  EXPECT_TRUE(IsFront(guide));
  // A node left open is not recorded either: the list names what the new node replaced.
  EXPECT_TRUE(guide->lastNodeList.empty());
  EXPECT_EQ(NodeManager::currentNodeName, "GuideNode");
}

TEST_F(NodeManagerTest, TheCloseModeDecidesWhetherTheNextOpeningRebuilds) {
  struct Case {
    const char* node;
    bool rebuilt;
  };
  for (const Case c : {Case{"MenuNode", false}, Case{"GetHintNode", true}}) {
    SCOPED_TRACE(c.node);
    // A Ref can tell whether its object is gone, where a plain pointer to a destroyed node would
    // dangle.
    const engine::Ref<CountingNode> first = Open(c.node);
    first->Close(false);
    ui.Frame();
    EXPECT_EQ(first.expired(), c.rebuilt);
    CountingNode* again = Open(c.node);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again == first.get(), !c.rebuilt);
    EXPECT_EQ(again->inits, 1) << "Init runs once per build";
    // A hidden node keeps its counters and reaches 2, while a rebuilt one is a new object and
    // starts again at 1.
    EXPECT_EQ(again->opens, c.rebuilt ? 1 : 2);
    EXPECT_TRUE(Shown(again));
    // Closes the node and lets a destruction take effect, so that it does not stay open into the
    // next case.
    again->Close(false);
    ui.Frame();
  }
}

TEST_F(NodeManagerTest, TheCloseButtonClosesTheNodeAndKeepsItCurrent) {
  CountingNode* guide = Open("GuideNode");
  CountingNode* menu = Open("MenuNode");
  int levelClicks = 0;
  // Added with += so that the node's own close handler stays in place beside this one.
  UGUIEventListener::Get(menu->btnClose.get())->onClick +=
      UGUIEventListener::VoidDelegate::Function([&](engine::GameObject*) { ++levelClicks; });

  ui.Tap({170, 120});  // the fixture's close button, top right of its panel
  EXPECT_EQ(menu->closes, 1);
  EXPECT_FALSE(Shown(menu));
  EXPECT_EQ(levelClicks, 1) << "the close step is one handler among others";
  EXPECT_FALSE(Shown(guide)) << "the node it replaced is not reopened";
  // Closing by the button leaves the record as it was; it is reopening that empties it.
  EXPECT_EQ(menu->lastNodeList, Names{"GuideNode"});
  EXPECT_EQ(NodeManager::currentNodeName, "MenuNode");
}

TEST_F(NodeManagerTest, ClosingWithOpenLastReopensTheRecordedNodes) {
  const engine::Ref<CountingNode> getHint = Open("GetHintNode");
  CountingNode* guide = Open("GuideNode");
  // Each list names just the node that was replaced, so the way back from the menu leads through
  // the guide to the hint, one close at a time.
  CountingNode* menu = Open("MenuNode");
  ui.Frame();
  ASSERT_TRUE(getHint.expired());
  ASSERT_EQ(guide->lastNodeList, Names{"GetHintNode"});
  ASSERT_EQ(menu->lastNodeList, Names{"GuideNode"});

  menu->Close(true);
  EXPECT_FALSE(Shown(menu));
  // The record is used up by the reopening, so the same nodes would not be opened twice from it.
  EXPECT_TRUE(menu->lastNodeList.empty());
  EXPECT_TRUE(Shown(guide));
  // The guide closes by hiding, so the same object comes back without another Init.
  EXPECT_EQ(guide->inits, 1);
  EXPECT_EQ(NodeManager::currentNodeName, "GuideNode");

  guide->Close(true);
  CountingNode* rebuilt = dynamic_cast<CountingNode*>(NodeManager::GetNode("GetHintNode"));
  ASSERT_NE(rebuilt, nullptr) << "the destroyed node is built again";
  EXPECT_TRUE(Shown(rebuilt));
  EXPECT_EQ(NodeManager::currentNodeName, "GetHintNode");

  // This node was built afresh by the reopening and has no record, so closing it clears the
  // current name.
  rebuilt->Close(true);
  EXPECT_EQ(NodeManager::currentNodeName, "") << "nothing left to reopen";
}

TEST_F(NodeManagerTest, FailuresAreLoggedAndChangeNothing) {
  CountingNode* menu = Open("MenuNode");
  engine::LogCapture log;
  // Closing the last node is asked for, yet the menu stays open: a failed opening must not cost
  // the player the node already shown.
  EXPECT_EQ(NodeManager::OpenNode("NoSuchNode", true, true), nullptr);
  EXPECT_TRUE(log.contains(LogLevel::Error, "错误! 找不到路径: nodes/NoSuchNode"));
  EXPECT_TRUE(log.contains("打开失败!"));
  EXPECT_EQ(NodeManager::OpenNode("", true, true), nullptr);
  EXPECT_TRUE(Shown(menu));
  EXPECT_EQ(menu->closes, 0);
  EXPECT_EQ(NodeManager::currentNodeName, "MenuNode");

  NodeManager::CloseTargetNode("GuideNode");
  EXPECT_TRUE(log.contains("指定Node:GuideNode不存在"));
  // The menu is a CountingNode too, but its object is named MenuNode. The lookup goes by name and
  // not by type, so nothing is found.
  NodeManager::CloseTargetNode<CountingNode>();
  EXPECT_TRUE(log.contains("指定Node:CountingNode不存在"));
  NodeManager::CloseTargetNode("MenuNode");
  EXPECT_FALSE(Shown(menu));
}

TEST_F(NodeManagerTest, TheGenericFormsNameTheNodeAfterItsClass) {
  // The empty name argument makes the class name stand in for it, both for the template and for
  // the current name.
  CountingNode* node = NodeManager::OpenNode<CountingNode>({}, true, true);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->gameObject().name(), "CountingNode");
  EXPECT_EQ(NodeManager::currentNodeName, "CountingNode");
  EXPECT_EQ(NodeManager::GetNode<CountingNode>(), node);
  // The lookup also accepts a longer text that starts with the node's name.
  EXPECT_EQ(NodeManager::GetNode("CountingNode (2)"), node) << "a node answers every name it begins";
  NodeManager::CloseTargetNode<CountingNode>();
  EXPECT_FALSE(Shown(node));
}

TEST_F(NodeManagerTest, NodesBelongToTheFrameShownAndGoWithIt) {
  Open("MenuNode");
  ui.world.Destroy(mainFrame);
  frames->SetMainFrame(nullptr);
  engine::GameObject* level = Stretched("Level_1");
  frames->SetCurrentFrame(level->AddComponent<FixtureLevel>());
  // Lets the destruction of the main frame, with the menu under it, take effect before the checks.
  ui.Frame();

  EXPECT_EQ(NodeManager::currentNodeName, "MenuNode") << "not reset by the frame change";
  EXPECT_EQ(NodeManager::GetNode("MenuNode"), nullptr);
  // The name still says MenuNode though no such node exists, so the opening has to build one, now
  // under the level. As the current name equals the one asked for, nothing is recorded.
  CountingNode* menu = Open("MenuNode");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->gameObject().parent(), level);
  EXPECT_EQ(menu->inits, 1);
  EXPECT_TRUE(menu->lastNodeList.empty());
}

}  // namespace
