/*
 * Checks what EXPluginSDKUtil::Init does when one encrypted config opens with the given key and
 * two do not. The fixture encrypts three configs into a temporary resource root and installs a
 * fake Java bridge, and the test then reads the bridge's call log to see which SDK areas were
 * started. Ads start only after a delay, so the test has to run world frames before the ads
 * adapter exists.
 */
#include "sdk/ex_plugin_sdk_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "fake_java_bridge.hpp"
#include "sdk/ex_ads_manager.hpp"
#include "sdk/ex_analysis.hpp"
#include "sdk/loom.hpp"
#include "sdk/ov_encrypt.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace {

namespace java = engine::java;

// Shipped configs in a resource root of their own: the ads config under the game's key, the
// analytics and other-SDK configs under another key, so they do not decrypt.
class EXPluginSDKUtilTest : public ::testing::Test {
 protected:
  EXPluginSDKUtilTest() {
    std::filesystem::create_directories(root_);
    Write("OVADSCfg", "{\"units\":[]}", "testkey1234");
    Write("OVAnalyticsCfg", "{}", "otherkey123");
    Write("OVOtherSDKCfg", "{}", "otherkey123");
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(root_.string());
    // The cache is cleared on both changes of root, since a config loaded under the old root could
    // otherwise be served under the new one.
    engine::Resources::ClearCache();
  }
  // The adapters, the SDK manager and the Loom queues are static and would carry over into the
  // next test. They are reset here in the destructor body, while bridge and world still exist,
  // because members are destroyed only afterwards.
  ~EXPluginSDKUtilTest() override {
    engine::Resources::SetRoot(previousRoot_);
    engine::Resources::ClearCache();
    EXADSManager::Init(nullptr);
    EXAnalysis::Init(nullptr);
    OVPluginSDK::OVPluginSDKMgr::Reset();
    Orvek::Loom::ClearQueues();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& name, const std::string& text, const std::string& key) {
    const Orvek::OVEncrypt::Bytes bytes = Orvek::OVEncrypt::Encrypt(text, key);
    // Binary mode keeps the encrypted bytes free of newline translation. The temporary stream
    // closes at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(root_ / (name + ".bytes"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                ("fk_sdk_configs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::string previousRoot_;
  engine::World world;
  fakejava::Bridge bridge;
};

TEST_F(EXPluginSDKUtilTest, ConfigsThatDoNotDecryptLeaveTheirAreaOffAndAdsStartATenthOfASecondLater) {
  engine::GameObject* host = world.CreateObject("host");
  engine::LogCapture log;
  EXPluginSDKUtil::Init("testkey1234", *host->AddComponent<Orvek::Loom>(), 2.0f);
  // Each config the key does not open says so once, by name.
  for (const char* name : {"OVAnalyticsCfg", "OVOtherSDKCfg"}) {
    const auto count = std::count_if(log.entries().begin(), log.entries().end(), [&](const auto& e) {
      return e.level == engine::LogLevel::Error && e.text.find(name) != std::string::npos &&
             e.text.find("does not match") != std::string::npos;
    });
    EXPECT_EQ(count, 1) << name;
  }

  EXPECT_EQ(EXPluginSDKUtil::LoadConfig("OVADSCfg"), "{\"units\":[]}");
  EXPECT_TRUE(bridge.sdkCalls.Named("InitAnalysis").empty());
  EXPECT_TRUE(bridge.sdkCalls.Named("InitOtherSDK").empty());
  EXPECT_EQ(EXAnalysis::Adapter(), nullptr);
  // Without an adapter an event has to be dropped quietly instead of reaching a null pointer.
  EXAnalysis::CustomEvent("dropped");
  EXPECT_EQ(EXADSManager::Adapter(), nullptr);

  // Three frames of 1/60 s make 0.05 s, short of the tenth of a second; six more bring it to 0.15
  // s, past it. The wide margins on both sides keep rounding from deciding the result.
  for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0 / 60);
  EXPECT_EQ(EXADSManager::Adapter(), nullptr);
  for (int frame = 0; frame < 6; ++frame) world.RunFrame(1.0 / 60);
  ASSERT_NE(EXADSManager::Adapter(), nullptr);
  const auto init = bridge.sdkCalls.Named("InitAds");
  ASSERT_EQ(init.size(), 1u);
  // The Java side receives the decrypted config text, not the encrypted bytes.
  EXPECT_EQ(java::AsString(init[0].args.at(0)), "{\"units\":[]}");
  EXPECT_FLOAT_EQ(java::AsFloat(init[0].args.at(1)), 0.5f);
}

}  // namespace
