/*
 * Delivers a dialog's answer to its handle and sends dismissals through the manager.
 */
#include "sdk/ov_native_dialog.hpp"

#include "sdk/ov_dialog_manager.hpp"

namespace Orvek {

void OVNativeDialog::onClose(bool b) {
  if (!Handle) return;
  const CallBack1<bool> handle = Handle;
  // Cleared before the call, so a nested onClose finds nothing to run.
  Handle.Clear();
  handle(b);
}

void OVNativeDialog::Destroy() {
  if (ID == -1) return;
  if (OVDialogManager* manager = OVDialogManager::SP()) manager->DissmissDialog(ID);
}

}  // namespace Orvek
