/*
 * Checks the static helpers of GameController, which turn a screen size, a system language, a
 * channel name or the build setting into a value, and the subscriber list behind
 * ConcurrentCallBack. No engine, world or GameController instance is set up, so the helpers have
 * to work without them.
 */
#include <gtest/gtest.h>
#include <cstdlib>

#include "core/game_controller.hpp"
#include "engine/input/input.hpp"

namespace {

TEST(GameControllerTest, UIScaleFollowsTheLimitingSide) {
  // 1080 x 1920: 1136 / r is just under 640, so the width limits the layout.
  EXPECT_FLOAT_EQ(GameController::ComputeUIScale(1080, 1920), 640.0f / 1080);
  // 1536 x 2048: 1136 / r = 852, so the height limits it.
  EXPECT_FLOAT_EQ(GameController::ComputeUIScale(1536, 2048), 1136.0f / 2048);
  // The divisor is the height as passed, 1536, and not the longer side, so the scale is about
  // 0.74.
  EXPECT_FLOAT_EQ(GameController::ComputeUIScale(2048, 1536), 1136.0f / 1536) << "landscape uses the same ratio";
}

TEST(GameControllerTest, LanguageAndChannelChoices) {
  using L = engine::SystemLanguage;
  // Korean shares "en" with Unknown; only the Chinese variants and Japanese have codes of their
  // own here.
  const std::pair<L, const char*> languages[] = {{L::ChineseTraditional, "ch"}, {L::ChineseSimplified, "ch"},
                                                 {L::Chinese, "ch"},           {L::Japanese, "jp"},
                                                 {L::Korean, "en"},            {L::Unknown, "en"}};
  for (auto [language, code] : languages) EXPECT_EQ(GameController::LanguageCode(language), code);

  EXPECT_EQ(GameController::ChannelConfigPath("googleplay"), "Config/ChannelGooglePlayCfg");
  EXPECT_EQ(GameController::ChannelConfigPath("GooglePlay"), "Config/ChannelDefualtCfg") << "case-sensitive";
  EXPECT_EQ(GameController::ChannelConfigPath(""), "Config/ChannelDefualtCfg");
}

TEST(GameControllerTest, EscapeSubscribersRunInOrderAndCanBeRemoved) {
  std::vector<int> ran;
  auto first = CallBack::Function([&] { ran.push_back(1); });
  auto second = CallBack::Function([&] { ran.push_back(2); });
  ConcurrentCallBack escape;
  escape.Invoke();  // no subscribers: nothing happens
  escape.Add(first);
  escape.Add(second);
  escape.Invoke();
  // Remove gets the same object that Add got, so a subscriber that wants to leave has to keep it.
  // The rounds add nothing, then 1 and 2, then 2 alone.
  escape.Remove(first);
  escape.Invoke();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
}

TEST(GameControllerTest, ConfigKeyIsTheBuildSetting) {
  // The environment at run time has no say.
  ::setenv("FK_CONFIG_KEY", "someotherkey", 1);
  // The unquoted FK_CONFIG_KEY is a macro fixed at compile time; it shares only its name with the
  // variable set above.
  EXPECT_EQ(GameController::m_EncryptKey(), FK_CONFIG_KEY);
  ::unsetenv("FK_CONFIG_KEY");
}

}  // namespace
