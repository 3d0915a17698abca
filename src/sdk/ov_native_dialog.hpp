#pragma once
// One open native dialog: what it shows and who waits for its answer.

#include <cstdint>
#include <string>

#include "core/call_back.hpp"

namespace Orvek {

class OVNativeDialog {
 public:
  std::int32_t ID = -1;  // Java's id; -1 until shown
  std::string Title;
  std::string Msg;
  std::string Close;  // close-button label; empty for the plain dialog
  CallBack1<bool> Handle;  // true = confirmed, false = dismissed; may be empty

  // Answers at most once.
  void onClose(bool b);
  // Dismisses the dialog on the Java side when it was shown.
  void Destroy();
};

}  // namespace Orvek
