#pragma once
// The phone's own message dialogs, shown through the Java dialog manager. Java answers with the
// messages "OnSubmit" / "OnCancel" (the dialog id as text) to the scene object "OVDialogManager",
// which holds this component. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/java_bridge.hpp"
#include "sdk/ov_native_dialog.hpp"

namespace Orvek {

class OVDialogManager : public engine::Behaviour {
 public:
  static constexpr const char* DialogClassName = "com.velkan.ovnative.dialog.OVDialogManager";

  // Texts of a "rate this game" prompt in the device language (the game does not use them).
  std::string DisLable;
  std::string OKLable;
  std::string CancelLable;

  static void Describe(engine::TypeBuilder<OVDialogManager>& t);
  // The instance; made (with its hidden object) on first use or after it was destroyed.
  // Null without a world.
  static OVDialogManager* SP();

  void Init() {}
  std::shared_ptr<OVNativeDialog> ShowDialog(const std::string& title, const std::string& msg,
                                             const CallBack1<bool>& handle = {});
  std::shared_ptr<OVNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                  const std::string& close, const CallBack1<bool>& handle = {});
  std::shared_ptr<OVNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                               const std::string& close, const CallBack1<bool>& handle = {});
  void DissmissDialog(std::int32_t id);
  void OnSubmit(const std::string& idStr);
  void OnCancel(const std::string& idStr);
  void Destroy();

  std::size_t OpenCount() const { return _delegates.size(); }

 private:
  void _init();
  std::shared_ptr<OVNativeDialog> show(const char* method, const char* signature, const engine::java::Args& args,
                                       const std::string& title, const std::string& msg, const std::string& close,
                                       const CallBack1<bool>& handle);
  void answer(const std::string& idStr, bool submitted);

  static inline engine::Ref<OVDialogManager> _instance;
  std::map<std::int32_t, std::shared_ptr<OVNativeDialog>> _delegates;
};

}  // namespace Orvek
