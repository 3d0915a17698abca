#pragma once
// The phone's native message boxes, drawn as modal overlays on the top canvas: a dimmed cover
// ("nativeDialog_<id>") over everything with a panel holding "dialogTitle", "dialogMessage" and
// the buttons "dialogOk" (the OK form only) and "dialogClose" (the close and OK forms). "dialogOk"
// answers OnSubmit; "dialogClose", or a tap on the dimmed cover outside the panel, answers
// OnCancel. The answer goes to the scene object "OVDialogManager" as a Java message carrying the
// dialog id as decimal text, and the dialog goes away. Ids count up from 1. The SDK's own
// questions (the quit question) pass their own answer handler instead and send no message.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/javasim/main_thread_queue.hpp"

namespace engine::javasim {

class NativeDialogs {
 public:
  // `answer(method, idText)` sends the answer on.
  NativeDialogs(std::shared_ptr<MainThreadQueue> mainThread,
                std::function<void(const std::string& method, const std::string& id)> answer);

  // true: OK; false: close, a tap on the cover, or dismissed by the SDK itself.
  using AnswerHandler = std::function<void(bool submitted)>;

  // An empty label leaves that button out. Any thread; the overlay is made on the main thread.
  std::int32_t Show(const std::string& title, const std::string& message, const std::string& okLabel,
                    const std::string& closeLabel, AnswerHandler onAnswer = {});
  void Dismiss(std::int32_t id);
  // Answers as the close button would (the Back key on an open question). Any thread.
  void Cancel(std::int32_t id);

 private:
  void Build(std::int32_t id, const std::string& title, const std::string& message, const std::string& okLabel,
             const std::string& closeLabel, AnswerHandler onAnswer);
  void Answer(std::int32_t id, bool submitted);

  std::shared_ptr<MainThreadQueue> mainThread_;
  std::function<void(const std::string&, const std::string&)> answer_;
  std::atomic<std::int32_t> nextId_{1};
  struct Open {
    Ref<GameObject> cover;
    AnswerHandler onAnswer;  // empty: answer the game by message
  };
  std::map<std::int32_t, Open> open_;  // main thread only
};

}  // namespace engine::javasim
