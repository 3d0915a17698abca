/*
 * Opens native dialogs through a static Java class and matches each answer to the dialog that is
 * waiting for it. The show variants differ only in the Java method and its arguments; they meet in
 * show, which files the dialog in _delegates under the id Java returned. An answer comes back as
 * OnSubmit or OnCancel with that id, or the game calls DissmissDialog. Either way the entry leaves
 * the table before the dialog's handle runs, so one dialog is answered once.
 */
#include "sdk/ov_dialog_manager.hpp"

#include <charconv>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"

namespace Orvek {

namespace java = engine::java;

void OVDialogManager::Describe(engine::TypeBuilder<OVDialogManager>& t) {
  // Java reaches these two methods by name, so the strings must match the messages it sends.
  t.Method("OnSubmit", &OVDialogManager::OnSubmit).Method("OnCancel", &OVDialogManager::OnCancel);
}
ENGINE_REGISTER_COMPONENT(OVDialogManager);

OVDialogManager* OVDialogManager::SP() {
  if (_instance) return _instance.get();
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  // Java addresses its answers to an object of this name; under another name they would not
  // arrive.
  engine::GameObject* holder = world->CreateObject("OVDialogManager");
  holder->SetHiddenFromHierarchy(true);
  // A dialog can still be open when the scene changes, and its answer needs this object and its
  // table.
  holder->SetSurviveSceneChange(true);
  OVDialogManager* manager = holder->AddComponent<OVDialogManager>();
  _instance = manager;
  manager->_init();
  return manager;
}

void OVDialogManager::_init() {
  const engine::AppServices* app = engine::AppServices::Current();
  const engine::SystemLanguage language = app ? app->Language() : engine::SystemLanguage::English;
  if (language == engine::SystemLanguage::ChineseSimplified || language == engine::SystemLanguage::Chinese) {
    DisLable = "您喜欢这个游戏吗？请给这款游戏评分吧！";
    OKLable = "立刻评价";
    CancelLable = "残忍拒绝";
  } else {
    DisLable = "Do you like this game？Please rate this game！";
    OKLable = "OK";
    CancelLable = "Cancel";
  }
  _delegates.clear();
}

// The JNI signature must agree with args in number and type, and its result is the new dialog's
// id. The caller gets the dialog object even when nothing could be shown; its ID is then still -1
// and it is not in the table.
std::shared_ptr<OVNativeDialog> OVDialogManager::show(const char* method, const char* signature, const java::Args& args,
                                                      const std::string& title, const std::string& msg,
                                                      const std::string& close, const CallBack1<bool>& handle) {
  auto dialog = std::make_shared<OVNativeDialog>();
  dialog->Title = title;
  dialog->Msg = msg;
  dialog->Close = close;
  dialog->Handle = handle;
  // A fresh class handle per call, released right after it.
  java::JavaBridge* bridge = java::JavaBridge::Current();
  std::shared_ptr<java::JavaClass> dialogs = bridge ? bridge->FindClass(DialogClassName) : nullptr;
  if (!dialogs) return dialog;  // no Java layer: nothing shown, nobody will answer
  dialog->ID = java::AsInt(dialogs->CallStatic(method, signature, args), -1);
  // The table shares ownership, so the dialog and its handle survive until the answer even if the
  // caller drops the returned pointer.
  _delegates[dialog->ID] = dialog;
  return dialog;
}

std::shared_ptr<OVNativeDialog> OVDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            const CallBack1<bool>& handle) {
  return show("OVShowDialog", "(Ljava/lang/String;Ljava/lang/String;)I", {title, msg}, title, msg, "", handle);
}

std::shared_ptr<OVNativeDialog> OVDialogManager::ShowDialogClose(const std::string& title, const std::string& msg,
                                                                 const std::string& close,
                                                                 const CallBack1<bool>& handle) {
  return show("OVShowDialogClose", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I", {title, msg, close},
              title, msg, close, handle);
}

std::shared_ptr<OVNativeDialog> OVDialogManager::ShowDialogOK(const std::string& title, const std::string& msg,
                                                              const std::string& ok, const std::string& close,
                                                              const CallBack1<bool>& handle) {
  return show("OVShowDialogOK", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
              {title, msg, ok, close}, title, msg, close, handle);
}

// Java is told first, whether or not the id is known here. A known dialog is then answered with
// false, so whoever waits for it hears of the dismissal just as of a cancel.
void OVDialogManager::DissmissDialog(std::int32_t id) {
  java::JavaBridge* bridge = java::JavaBridge::Current();
  if (std::shared_ptr<java::JavaClass> dialogs = bridge ? bridge->FindClass(DialogClassName) : nullptr)
    dialogs->CallStatic("OVDissmissDialog", "(I)V", {id});
  auto it = _delegates.find(id);
  if (it == _delegates.end()) {
    engine::LogWarning("undefined id:" + std::to_string(id));
    return;
  }
  // This copy keeps the dialog alive, since erasing the entry may release the last other
  // reference.
  const std::shared_ptr<OVNativeDialog> dialog = it->second;
  _delegates.erase(it);
  dialog->onClose(false);
}

void OVDialogManager::answer(const std::string& idStr, bool submitted) {
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(idStr.data(), idStr.data() + idStr.size(), id);
  // The whole text has to be a number: "12" is looked up, while "12x", " 12" and an empty text
  // count as unknown ids.
  auto it = error == std::errc{} && end == idStr.data() + idStr.size() ? _delegates.find(id) : _delegates.end();
  if (it == _delegates.end()) {
    engine::LogWarning("undefined id:" + idStr);
    return;
  }
  // Out of the table first: the handle may open the next dialog.
  const std::shared_ptr<OVNativeDialog> dialog = it->second;
  _delegates.erase(it);
  dialog->onClose(submitted);
}

void OVDialogManager::OnSubmit(const std::string& idStr) { answer(idStr, true); }
void OVDialogManager::OnCancel(const std::string& idStr) { answer(idStr, false); }

// Forgets the open dialogs without running their handles or closing them in Java; an answer that
// arrives later is logged as an undefined id.
void OVDialogManager::Destroy() { _delegates.clear(); }

}  // namespace Orvek
