/*
 * Picks the quit texts for a language and toggles one quit dialog, whose id in open_ is non-zero
 * exactly while the question waits for an answer.
 */
#include "engine/javasim/quit_question.hpp"

#include "engine/javasim/native_dialogs.hpp"
#include "engine/platform/app_services.hpp"

namespace engine::javasim {

QuitTexts QuitTextsFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return {"要退出游戏吗？", "退出", "取消"};
    case SystemLanguage::ChineseTraditional: return {"要退出遊戲嗎？", "退出", "取消"};
    case SystemLanguage::Japanese: return {"ゲームを終了しますか？", "終了", "キャンセル"};
    case SystemLanguage::Korean: return {"게임을 종료할까요?", "종료", "취소"};
    default: return {"Quit the game?", "Quit", "Cancel"};
  }
}

void QuitQuestion::AskOrCancel() {
  if (open_ != 0) {
    // Cancel answers false through the handler below, and that is what sets open_ back to 0.
    dialogs_.Cancel(open_);
    return;
  }
  const AppServices* app = AppServices::Current();
  const QuitTexts texts = QuitTextsFor(app ? app->Language() : SystemLanguage::English);
  open_ = dialogs_.Show("", texts.question, texts.confirm, texts.cancel, [this](bool confirmed) {
    // Cleared for either answer, so the next call asks again instead of cancelling a dialog that
    // is gone.
    open_ = 0;
    if (!confirmed) return;
    if (AppServices* services = AppServices::Current()) services->RequestQuit();
  });
}

}  // namespace engine::javasim
