/*
 * Shows message boxes and routes their answers. Show hands out an id at once and passes the
 * building to the main-thread queue; Build makes the widgets and records the dialog in open_. Each
 * button or cover tap goes through Answer, which removes the record and then calls either the
 * dialog's own handler or the shared answer_ function. Cancel takes that same path, while Dismiss
 * removes the dialog without any answer.
 */
#include "engine/javasim/native_dialogs.hpp"

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/javasim/overlay_layer.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/button.hpp"

namespace engine::javasim {
namespace {
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kPanel{0.99f, 0.98f, 0.95f, 1};  // #fdfaf3
constexpr Color kInk{0.23f, 0.14f, 0.08f, 1};    // #3a2414
constexpr Color kOk{1.0f, 0.59f, 0.12f, 1};      // #ff961f
constexpr Color kClose{0.56f, 0.16f, 0.09f, 1};  // #8e2a16
constexpr Vec2 kPanelSize{540, 400};
constexpr Vec2 kButtonSize{200, 84};
}  // namespace

NativeDialogs::NativeDialogs(std::shared_ptr<MainThreadQueue> mainThread,
                             std::function<void(const std::string&, const std::string&)> answer)
    : mainThread_(std::move(mainThread)), answer_(std::move(answer)) {}

std::int32_t NativeDialogs::Show(const std::string& title, const std::string& message, const std::string& okLabel,
                                 const std::string& closeLabel, AnswerHandler onAnswer) {
  // Taken before the work is queued, so a caller on another thread has its id although the overlay
  // may not exist until a later frame.
  const std::int32_t id = nextId_++;
  // A phone shows these outside the game; the log is where a desktop run or a test can read them.
  Log("native dialog " + std::to_string(id) + ": " + title + (message.empty() ? "" : " / " + message));
  // Everything is captured by value because queued work can run after the caller's strings are
  // gone.
  mainThread_->Run([this, id, title, message, okLabel, closeLabel, onAnswer = std::move(onAnswer)] {
    Build(id, title, message, okLabel, closeLabel, onAnswer);
  });
  return id;
}

void NativeDialogs::Build(std::int32_t id, const std::string& title, const std::string& message,
                          const std::string& okLabel, const std::string& closeLabel, AnswerHandler onAnswer) {
  GameObject* canvas = OverlayCanvas();
  if (!canvas) return;
  GameObject* cover = AddCover(canvas, "nativeDialog_" + std::to_string(id), kDim);
  cover->AddComponent<Button>()->onClick.AddListener(*cover, [this, id] { Answer(id, false); });
  GameObject* panel = AddBox(cover, "dialogPanel", {}, kPanelSize, kPanel);
  panel->AddComponent<Button>();  // a tap on the panel itself is no answer
  AddLabel(panel, "dialogTitle", {0, 140}, {500, 70}, title, 36, kInk);
  // Without a title the message (a question) has the panel's upper part to itself.
  if (title.empty()) AddLabel(panel, "dialogMessage", {0, 60}, {490, 200}, message, 34, kInk);
  else AddLabel(panel, "dialogMessage", {0, 30}, {490, 150}, message, 30, kInk);
  // Two buttons sit at -120 and 120: at 200 wide they span -220 to -20 and 20 to 220, which leaves
  // a gap of 40 inside the 540 wide panel. A single button is centred.
  const bool both = !okLabel.empty() && !closeLabel.empty();
  if (!okLabel.empty())
    AddButton(panel, "dialogOk", {both ? -120.0f : 0.0f, -120}, kButtonSize, okLabel, kOk, [this, id] { Answer(id, true); });
  if (!closeLabel.empty())
    AddButton(panel, "dialogClose", {both ? 120.0f : 0.0f, -120}, kButtonSize, closeLabel, kClose,
              [this, id] { Answer(id, false); });
  // Answer finds a dialog only through this record, and the cover and the handler go away with it.
  open_[id] = {cover, std::move(onAnswer)};
}

void NativeDialogs::Answer(std::int32_t id, bool submitted) {
  auto it = open_.find(id);
  if (it == open_.end()) return;  // a second tap in the same frame
  if (it->second.cover) World::Current()->Destroy(it->second.cover.get());
  // The handler is moved out and the record erased before the call, so the handler may open
  // another dialog, and answering this id again does nothing.
  const AnswerHandler onAnswer = std::move(it->second.onAnswer);
  open_.erase(it);
  if (onAnswer) onAnswer(submitted);
  else answer_(submitted ? "OnSubmit" : "OnCancel", std::to_string(id));
}

void NativeDialogs::Cancel(std::int32_t id) {
  mainThread_->Run([this, id] { Answer(id, false); });
}

void NativeDialogs::Dismiss(std::int32_t id) {
  // Unlike Cancel this tells nobody: neither the dialog's handler nor answer_ is called. An id
  // that is unknown or already answered only logs a warning.
  mainThread_->Run([this, id] {
    auto it = open_.find(id);
    if (it == open_.end()) {
      LogWarning("native dialogs: no open dialog " + std::to_string(id) + " to dismiss");
      return;
    }
    if (it->second.cover) World::Current()->Destroy(it->second.cover.get());
    open_.erase(it);
  });
}

}  // namespace engine::javasim
