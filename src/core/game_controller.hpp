#pragma once
// The root of the game: runs the start-up order, picks the game language, holds the input gate
// and the level being played, drives the event bus and the scheduler after every frame's
// updates, and dispatches the Back key.

#include <string>
#include <vector>

#include "core/concurrent_call_back.hpp"
#include "core/singleton.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/system_language.hpp"

class GameController : public SingletonMono<GameController> {
 public:
  bool isInput = true;
  int maxLevel = 50;
  std::string gameLanguage;
  std::vector<std::string> androidName;

  // The key the plugin SDK decrypts its config assets with: the build setting FK_CONFIG_KEY, the
  // same one the build encrypts them with.
  static const std::string& m_EncryptKey();
  static inline ConcurrentCallBack EscapeButtonMethod;

  static void Describe(engine::TypeBuilder<GameController>& t);

  int CurLevel() const { return curLevel_; }
  void SetCurLevel(int level) { curLevel_ = level; }
  float UIScale() const { return m_UIScale; }

  void OpenTiShi();
  void OtherGame(engine::GameObject* go);
  void MoerGame();
  void DianZan();

  // "ch", "jp" or "en" for a system language.
  static std::string LanguageCode(engine::SystemLanguage language);
  // Reference units per screen pixel along the side that limits the 640 x 1136 layout.
  static float ComputeUIScale(float screenWidth, float screenHeight);
  // The channel config asset for a sales-channel name (exact, case-sensitive match).
  static std::string ChannelConfigPath(const std::string& channelName);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;

 private:
  int curLevel_ = 0;
  float m_UIScale = 1;
};
