#pragma once
// Plays a script as a player would: every command goes through the real input path (pointer
// presses and drags through the event system, the Back key), on the engine's frame loop.
// Each command prints "ok LINE COMMAND" or "FAIL line N: reason"; the first failure stops. What a
// player can do and see is shared with the level explorer (player_input.hpp).

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "automation/script_line.hpp"

namespace engine {
class Engine;
}  // namespace engine

class MenuGoodsItem;

class ScriptRunner {
 public:
  explicit ScriptRunner(engine::Engine& engine) : engine_(engine) {}
  // 0 when every command held, 1 otherwise.
  int Run(std::istream& script, std::ostream& out);

  // Things that keep `idle` waiting (timeouts, tweens, animations...), added by the systems that
  // own them; each answers whether it still has work pending.
  static void AddPendingProbe(std::function<bool()> probe);

 private:
  struct Outcome {
    bool ok = true;
    std::string reason;
  };
  static Outcome Fail(std::string reason) { return {false, std::move(reason)}; }
  Outcome Execute(const ScriptLine& line, std::ostream& out);

  Outcome Open(const ScriptLine& line);
  Outcome Tap(const ScriptLine& line);
  Outcome Click(const std::string& name);
  Outcome Wait(const ScriptLine& line);
  Outcome Idle();
  Outcome ExpectActive(const std::string& name, bool active);
  Outcome Drag(const ScriptLine& line, bool mustTake, std::ostream& out);
  Outcome Refuse(const ScriptLine& line);
  // The bar slot holding the item, or null.
  MenuGoodsItem* SlotOf(const std::string& item) const;
  Outcome ExpectItem(const ScriptLine& line, bool present);
  Outcome ExpectOver(const std::string& result);
  Outcome ExpectCollected(bool collected);
  Outcome Back();
  Outcome CloseAd(std::ostream& out);
  Outcome Screenshot(const ScriptLine& line);
  Outcome Resize(const std::string& size);
  Outcome Key(const std::string& name);
  Outcome ExpectWindow(const std::string& size);
  Outcome ExpectOnScreen(const std::string& name);
  Outcome ExpectPlaced(const std::string& how, const std::string& first, const std::string& second);
  std::string State() const;

  void Frames(int count);

  engine::Engine& engine_;
};
