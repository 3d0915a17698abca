#include "automation/level_explorer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "automation/player_input.hpp"
#include "core/game_controller.hpp"
#include "engine/core/field_context.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/engine.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/over_node.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node.hpp"

std::string ExploreMove::ScriptLine() const {
  if (kind == Kind::Wait) return "wait " + std::to_string(kWaitMoveSeconds);
  return kind == Kind::Tap ? "tap " + object : "use " + item + " " + object;
}

std::string ExploreEnding::Name() const {
  return std::string(pass ? "pass" : "fail") + (collected ? " collected" : "");
}

std::vector<ExploreMove> ExploreReport::MovesTo(int state) const {
  std::vector<ExploreMove> moves;
  for (int at = state; at >= 0; at = states[at].parent) {
    if (states[at].parent < 0) {
      moves.insert(moves.begin(), states[at].startMoves.begin(), states[at].startMoves.end());
      break;
    }
    moves.insert(moves.begin(), states[at].via);
  }
  return moves;
}

std::string ExploreReport::Script(int state) const {
  std::ostringstream s;
  s << "open " << level << "\nidle\n";
  for (const std::string& line : prelude) s << line << "\n";
  for (const ExploreMove& move : MovesTo(state)) s << move.ScriptLine() << "\nidle\n";
  if (const auto& ending = states[state].ending) {
    s << "expect over " << (ending->pass ? "pass" : "fail") << "\n";
    s << "expect " << (ending->collected ? "collected" : "notcollected") << "\n";
  }
  return s.str();
}

std::vector<std::pair<ExploreEnding, int>> ExploreReport::Endings() const {
  std::vector<std::pair<ExploreEnding, int>> found;
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    const auto& ending = states[i].ending;
    if (!ending) continue;
    bool known = false;
    for (const auto& [seen, at] : found) known = known || seen == *ending;
    if (!known) found.emplace_back(*ending, i);  // states are numbered breadth first
  }
  return found;
}

std::vector<int> ExploreReport::DeadEnds() const {
  std::vector<int> dead;
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (!states[i].canEnd) dead.push_back(i);
  return dead;
}

std::vector<int> ExploreReport::DeadEndEntries() const {
  std::vector<int> entries;
  for (int i : DeadEnds())
    if (i == 0 || states[states[i].parent].canEnd) entries.push_back(i);
  return entries;
}

std::vector<int> ExploreReport::StuckStates() const {
  std::vector<int> stuck;
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (states[i].stuck) stuck.push_back(i);
  return stuck;
}

namespace {
bool TakesClicks(const engine::GameObject& o) {
  for (const auto& c : o.components()) {
    if (auto* behaviour = dynamic_cast<const engine::Behaviour*>(c.get()); behaviour && !behaviour->enabled()) continue;
    if (auto* listener = dynamic_cast<const UGUIEventListener*>(c.get())) {
      if (listener->onClick) return true;
    } else if (dynamic_cast<const engine::IPointerClickHandler*>(c.get())) {
      return true;
    }
  }
  return false;
}

// Names of the shown objects below `at` that would take a tap, in drawing order. The bar's hint
// and pause buttons and its slots lead out of play (or are dragged, not tapped), so they are left out.
void CollectTappable(engine::GameObject& at, const std::set<const engine::GameObject*>& skip,
                     std::vector<std::string>& names) {
  for (std::size_t i = 0; i < at.childCount(); ++i) {
    engine::GameObject& c = *at.child(i);
    if (!c.activeSelf() || skip.count(&c)) continue;
    if (TakesClicks(c)) names.push_back(c.name());
    CollectTappable(c, skip, names);
  }
}

// Pop-ups (the guide, the over pop-up) are built when first opened and are no part of the
// level, so they are left out; an ending is told by the level itself. So are the bar's slots,
// which the bar keeps from level to level: its items are told apart by name and count.
void AppendActiveFlags(const engine::GameObject& at, const engine::GameObject* slots, std::string& key) {
  if (&at == slots || at.GetComponent<Node>()) return;
  key += at.activeSelf() ? '1' : '0';
  // A group's settings decide what shows and what takes taps below it (level 21's differences
  // stay active, only their group changes once found).
  if (const auto* group = at.GetComponent<engine::CanvasGroup>(); group && group->enabled())
    key += '[' + std::to_string(std::lround(group->alpha * 100)) + (group->interactable ? "i" : "") +
           (group->blocksRaycasts ? "b" : "") + ']';
  if (at.childCount() == 0) return;
  key += '(';
  for (std::size_t i = 0; i < at.childCount(); ++i) AppendActiveFlags(*at.child(i), slots, key);
  key += ')';
}

void WarnDiffering(const std::string& level, int state, const std::string& wanted, const std::string& found) {
  std::size_t at = 0;
  while (at < wanted.size() && at < found.size() && wanted[at] == found[at]) ++at;
  const std::size_t from = at < 40 ? 0 : at - 40;
  engine::LogWarning(level + ": replaying the moves to state " + std::to_string(state) +
                     " did not rebuild it; the states first differ at '" + wanted.substr(from, 80) + "' / '" +
                     found.substr(from, 80) + "'");
}

LevelFrame* ShownLevel() {
  FrameManager* frames = FrameManager::Instance();
  return frames ? frames->CurrentFrame() : nullptr;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
// An enabled looping clip below the level: the scene changes with time alone.
bool AnimatesByItself(const engine::GameObject& root) {
  for (const engine::Animator* anim : root.GetComponentsInChildren<engine::Animator>(false)) {
    const engine::AnimationClip* clip = anim->enabled() ? anim->CurrentClip() : nullptr;
    if (clip && clip->loops() && anim->gameObject().activeInHierarchy()) return true;
  }
  return false;
}
}  // namespace

void LevelExplorer::Frames(int count) { player_input::Frames(engine_, count); }

bool LevelExplorer::FreshOpen(const std::string& level, std::vector<std::string>* prelude) {
  FrameManager* frames = FrameManager::Instance();
  // A level left stuck, or at its ending, may have left the input gate closed behind it.
  if (!GameController::IsNull()) GameController::Instance()->isInput = true;
  if (!frames || !frames->OpenFrame(level, true) || !ShownLevel()) return false;
  Frames(1);
  if (!player_input::Settle(engine_)) return false;
  // A fresh start has its first pop-ups (level 1's guide) closed with their own close buttons.
  for (int round = 0; round < 4; ++round) {
    engine::GameObject* close = nullptr;
    for (Node* node : ShownLevel()->gameObject().GetComponentsInChildren<Node>(false))
      if (node->btnClose && node->btnClose->activeInHierarchy() && player_input::CheckTap(*node->btnClose).takes) {
        close = node->btnClose.get();
        break;
      }
    if (!close) break;
    if (prelude) prelude->insert(prelude->end(), {"tap " + close->name(), "idle"});
    player_input::TapAt(engine_, player_input::CheckTap(*close).at);
    if (!player_input::Settle(engine_)) return false;
  }
  return true;
}

bool LevelExplorer::Rebuild(const ExploreReport& report, int state) {
  if (!FreshOpen(report.level, nullptr)) return false;
  for (const ExploreMove& move : report.MovesTo(state)) {
    const auto settled = Apply(move);
    if (!settled || !*settled) return false;
  }
  return true;
}

std::string LevelExplorer::StateKey() const {
  std::string key;
  LevelFrame* level = ShownLevel();
  if (!level) return key;
  engine::GameObject& root = level->gameObject();
  MenuFrame* bar = MenuFrame::Instance();
  AppendActiveFlags(root, bar ? bar->grid.get() : nullptr, key);
  key += '|';
  if (bar) {
    // By name, whatever slot each item went to: the same items are the same state.
    std::vector<std::string> items;
    for (const auto& slot : bar->goodsList)
      if (slot && slot->Data() && slot->gameObject().activeInHierarchy())
        items.push_back(slot->Data()->IconID + ':' + std::to_string(slot->Data()->Num) + ';');
    std::sort(items.begin(), items.end());
    for (const std::string& item : items) key += item;
    key += '|';
    for (const GoodsData& record : bar->goodsDataList) key += record.IsUse ? '1' : '0';
  }
  key += '|';
  if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*level))) {
    const engine::EncodeContext context{&root, nullptr};
    for (const engine::FieldInfo& field : type->fields)
      if (field.encode) key += field.name + '=' + field.encode(*level, context).dump() + ';';
  }
  // Which page of a wide background is shown decides what can be tapped.
  if (level->isMove && level->back) key += "|page" + std::to_string(std::lround(level->back->rect().localPosition().x));
  // Where the scene moves by itself, what can be tapped now tells apart the moments of a wait.
  if (AnimatesByItself(root))
    for (const ExploreMove& move : Moves())
      if (move.kind == ExploreMove::Kind::Tap) key += "|tap:" + move.object;
  key += level->IsOver() ? "|over" : "|playing";
  return key;
}

std::vector<ExploreMove> LevelExplorer::Moves() const {
  std::vector<ExploreMove> moves;
  LevelFrame* level = ShownLevel();
  if (!level) return moves;
  MenuFrame* bar = MenuFrame::Instance();
  std::set<const engine::GameObject*> skip;
  if (bar) {
    if (bar->tiShiBtn) skip.insert(&bar->tiShiBtn->gameObject());
    if (bar->menuBtn) skip.insert(bar->menuBtn.get());
    if (bar->grid) skip.insert(bar->grid.get());
  }
  std::vector<std::string> names;
  CollectTappable(level->gameObject(), skip, names);
  std::set<std::string> seen;
  // A script taps by name, which reaches the first shown object of that name: that one is the move.
  for (const std::string& name : names) {
    if (!seen.insert(name).second) continue;
    engine::GameObject* target = player_input::FindShown(name);
    if (target && !skip.count(target) && TakesClicks(*target) && player_input::CheckTap(*target).takes)
      moves.push_back({ExploreMove::Kind::Tap, name, ""});
  }
  // Something that moves by itself (a worm popping out of the lawn every few seconds) may offer
  // other taps a moment later: waiting is then a move of its own.
  if (AnimatesByItself(level->gameObject())) moves.push_back({ExploreMove::Kind::Wait, "", ""});
  if (!bar) return moves;
  for (const auto& slot : bar->goodsList) {
    // An item not usable yet is refused by every zone, so dragging it would only cost time.
    if (!slot || !slot->Data() || !slot->Data()->IsUse || !slot->gameObject().activeInHierarchy()) continue;
    for (const std::string& zone : slot->Data()->UseTarget) {
      ExploreMove drop{ExploreMove::Kind::Drop, zone, slot->Data()->IconID};
      if (player_input::FindShown(zone) && std::find(moves.begin(), moves.end(), drop) == moves.end())
        moves.push_back(drop);
    }
  }
  return moves;
}

std::optional<bool> LevelExplorer::Apply(const ExploreMove& move) {
  if (move.kind == ExploreMove::Kind::Wait) {
    player_input::Frames(engine_, kWaitMoveSeconds * 60);
  } else if (move.kind == ExploreMove::Kind::Tap) {
    engine::GameObject* target = player_input::FindShown(move.object);
    if (!target) return std::nullopt;
    const player_input::TapCheck check = player_input::CheckTap(*target);
    if (!check.takes) return std::nullopt;
    player_input::TapAt(engine_, check.at);
  } else {
    MenuFrame* bar = MenuFrame::Instance();
    MenuGoodsItem* slot = bar ? bar->FindGoods(move.item) : nullptr;
    engine::GameObject* zone = player_input::FindShown(move.object);
    if (!slot || !slot->Data() || !zone) return std::nullopt;
    if (!player_input::DragItemOnto(engine_, *slot, *zone)) return std::nullopt;
  }
  return player_input::Settle(engine_);
}

std::optional<ExploreEnding> LevelExplorer::EndingShown() const {
  const LevelFrame* level = ShownLevel();
  if (!level || !level->IsOver()) return std::nullopt;
  const OverNode* over = player_input::OverNodeWithButtons();
  if (!over) return std::nullopt;
  return ExploreEnding{over->isPass, over->collect && over->collect->gameObject().activeInHierarchy()};
}

namespace {
std::string MovesLine(const std::vector<ExploreMove>& moves) {
  std::string line;
  for (const ExploreMove& move : moves) line += (line.empty() ? "" : "; ") + move.ScriptLine();
  return line;
}
}  // namespace

std::optional<ExploreMove> LevelExplorer::ParseMove(const std::string& line) {
  std::istringstream words(line);
  std::string verb, a, b, rest;
  words >> verb >> a >> b >> rest;
  if (!rest.empty() || a.empty()) return std::nullopt;
  if (verb == "tap" && b.empty()) return ExploreMove{ExploreMove::Kind::Tap, a, ""};
  if (verb == "use" && !b.empty()) return ExploreMove{ExploreMove::Kind::Drop, b, a};
  if (verb == "wait" && b.empty() && a == std::to_string(kWaitMoveSeconds)) return ExploreMove{ExploreMove::Kind::Wait, "", ""};
  return std::nullopt;
}

ExploreReport LevelExplorer::Explore(const std::string& level,
                                     const std::vector<std::vector<ExploreMove>>& startingPoints) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  const long framesStart = player_input::FramesRun();
  // Nobody sees an exploration's frames; drawing them in software would be most of its cost.
  if (engine_.config().headless) engine_.world().SetDrawing(false);
  ExploreReport report;
  report.level = level;
  auto finish = [&] {
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report.cpuSeconds = CpuSeconds() - cpuStart;
    report.frames = player_input::FramesRun() - framesStart;
    return report;
  };
  if (!FreshOpen(level, &report.prelude)) {
    report.error = "'" + level + "' did not open as a level, or its start never settled";
    return finish();
  }

  std::map<std::string, int> known;
  std::vector<std::string> keys;
  keys.push_back(StateKey());
  known[keys[0]] = 0;
  report.states.emplace_back();
  int current = 0;  // the state the game is in now, -1 when unknown
  for (const std::vector<ExploreMove>& moves : startingPoints) {
    ExploreState start;
    start.startMoves = moves;
    report.states.push_back(start);
    const int at = static_cast<int>(report.states.size()) - 1;
    current = -1;
    if (!Rebuild(report, at) || !known.emplace(StateKey(), at).second) {
      report.error = "the starting point '" + MovesLine(moves) + "' cannot be played, or is explored already";
      return finish();
    }
    keys.push_back(StateKey());
    current = at;
  }
  for (std::size_t s = 0; s < report.states.size(); ++s) {
    const int at = static_cast<int>(s);
    if (report.states[at].ending || report.states[at].stuck) continue;
    if (report.states[at].depth >= maxActions_ || report.stateLimitReached) {
      report.states[at].cutOff = true;
      continue;
    }
    auto reach = [&] {
      if (current == at) return true;
      ++report.replays;
      const bool rebuilt = Rebuild(report, at);
      const std::string key = rebuilt ? StateKey() : "";
      current = rebuilt && key == keys[at] ? at : -1;
      if (current != at) {
        ++report.differingReplays;
        WarnDiffering(level, at, keys[at], key);
      }
      return current == at;
    };
    if (!reach()) {
      report.states[at].notRebuilt = true;
      continue;
    }
    for (const ExploreMove& move : Moves()) {
      if (!reach()) {
        report.states[at].notRebuilt = true;
        break;
      }
      ++report.movesTried;
      const auto settled = Apply(move);
      std::string key = StateKey();
      if (!settled) {  // a refused drop is no move; the game should still be where it was
        if (key != keys[at]) current = -1;
        continue;
      }
      if (!*settled) key += "|stuck";
      auto [found, added] = known.emplace(key, static_cast<int>(report.states.size()));
      if (added) {
        ExploreState next;
        next.parent = at;
        next.via = move;
        next.depth = report.states[at].depth + 1;
        next.stuck = !*settled;
        next.ending = next.stuck ? std::nullopt : EndingShown();
        if (!next.stuck && ShownLevel() && ShownLevel()->IsOver() && !next.ending) next.stuck = true;
        report.states.push_back(next);
        keys.push_back(key);
        if (static_cast<int>(report.states.size()) >= kStateLimit) report.stateLimitReached = true;
      }
      report.states[at].next.push_back(found->second);
      current = found->second;
    }
  }

  // Which states can still reach an ending: backwards from the endings (and from the states the
  // search did not open, which are given the benefit of the doubt).
  std::vector<std::vector<int>> from(report.states.size());
  std::deque<int> open;
  for (int i = 0; i < static_cast<int>(report.states.size()); ++i) {
    for (int next : report.states[i].next) from[next].push_back(i);
    ExploreState& st = report.states[i];
    if (st.ending || st.cutOff || st.notRebuilt) {
      st.canEnd = true;
      open.push_back(i);
    }
  }
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    for (int prev : from[at])
      if (!report.states[prev].canEnd) {
        report.states[prev].canEnd = true;
        open.push_back(prev);
      }
  }
  return finish();
}
