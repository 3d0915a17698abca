#pragma once
// What the SDK's exit step does on a desktop: asks "Quit the game?" in the game's language in a
// native dialog, and quits only on confirm. Asking again while the question is open (a second
// Back) cancels it. Main thread.

#include <cstdint>
#include <string>

#include "engine/platform/system_language.hpp"

namespace engine::javasim {

class NativeDialogs;

struct QuitTexts {
  std::string question, confirm, cancel;
};
// The texts for a language; English for a language the game does not speak.
QuitTexts QuitTextsFor(SystemLanguage language);

class QuitQuestion {
 public:
  explicit QuitQuestion(NativeDialogs& dialogs) : dialogs_(dialogs) {}
  // Opens the question, or cancels it when it is open.
  void AskOrCancel();
  bool isOpen() const { return open_ != 0; }

 private:
  NativeDialogs& dialogs_;
  std::int32_t open_ = 0;  // the dialog's id while it is open
};

}  // namespace engine::javasim
