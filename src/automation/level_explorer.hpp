#pragma once
// Searches everything a player can do in one level from a fresh start: every tap that an object
// would take, the pick-up panel's confirmation, and every drop of a bar item on a shown zone its
// use targets name (a refused drop is no move). After each move the game runs until it settles,
// and the state is told apart by what matters to play: the level's objects shown or hidden, the
// bar's items and counts, which records are usable, the level script's fields and whether an
// ending has begun. Each state is explored once, breadth first, so the first way found to a state
// is a shortest one. Play is deterministic on the fixed 60 Hz clock, so a state is rebuilt by
// opening the level afresh and replaying the moves that reached it.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// The game time a "wait" move lets pass.
inline constexpr int kWaitMoveSeconds = 1;

struct ExploreMove {
  enum class Kind { Tap, Drop, Wait };
  Kind kind = Kind::Tap;
  std::string object;  // the tapped object, or the zone of a drop
  std::string item;    // the dropped item
  // The move as a line of a play script: "tap NAME" or "use ITEM ZONE".
  std::string ScriptLine() const;
  bool operator==(const ExploreMove&) const = default;
};

struct ExploreEnding {
  bool pass = false;
  bool collected = false;
  // "pass", "pass collected", "fail", "fail collected".
  std::string Name() const;
  bool operator==(const ExploreEnding&) const = default;
};

struct ExploreState {
  int parent = -1;  // the state this one was first reached from; -1 for a starting point
  ExploreMove via;  // the move from parent
  // A starting point other than the fresh start: the moves from a fresh start into it.
  std::vector<ExploreMove> startMoves;
  int depth = 0;
  std::optional<ExploreEnding> ending;  // an ending has begun (and what its pop-up showed)
  bool stuck = false;                   // the game never settled after the move
  bool cutOff = false;                  // at the move limit, not explored further
  bool notRebuilt = false;              // replaying its moves did not reach it again
  std::vector<int> next;                // states one move away
  bool canEnd = false;                  // some ending (or an unexplored state) is reachable
};

struct ExploreReport {
  std::string level;
  std::string error;                 // the level could not be opened; nothing was explored
  std::vector<std::string> prelude;  // script lines after "open" that close the first pop-ups
  std::vector<ExploreState> states;  // states[0] is the fresh start
  long movesTried = 0;
  long replays = 0;
  long frames = 0;
  long differingReplays = 0;  // replays that did not rebuild the state they were meant to
  bool stateLimitReached = false;
  double seconds = 0;
  double cpuSeconds = 0;

  std::vector<ExploreMove> MovesTo(int state) const;
  // A play script from a fresh start to that state, ending with a check of its ending if it has one.
  std::string Script(int state) const;
  // The endings reached, each with the state that shows it by the fewest moves.
  std::vector<std::pair<ExploreEnding, int>> Endings() const;
  // States from which no ending can be reached, first reached first.
  std::vector<int> DeadEnds() const;
  // Dead ends whose parent can still reach an ending: where the player's way is lost.
  std::vector<int> DeadEndEntries() const;
  std::vector<int> StuckStates() const;
  bool Ok() const { return error.empty() && DeadEnds().empty(); }
};

class LevelExplorer {
 public:
  static constexpr int kDefaultMaxActions = 40;
  static constexpr int kStateLimit = 20000;

  LevelExplorer(engine::Engine& engine, int maxActions) : engine_(engine), maxActions_(maxActions) {}
  // Explores from the fresh start and from each further starting point, given as the moves from
  // a fresh start into it: a level whose moves combine too freely to search whole (four pieces,
  // each on any of four spots) is searched near its start and near each step of its way, with
  // maxActions counted from each starting point.
  ExploreReport Explore(const std::string& level, const std::vector<std::vector<ExploreMove>>& startingPoints = {});
  // "tap NAME", "use ITEM ZONE" or "wait 1", as ScriptLine writes them; nothing for anything else.
  static std::optional<ExploreMove> ParseMove(const std::string& line);

 private:
  bool FreshOpen(const std::string& level, std::vector<std::string>* prelude);
  // Brings the game to that state by replaying its moves from a fresh open; false when the
  // replay did not reach it.
  bool Rebuild(const ExploreReport& report, int state);
  std::string StateKey() const;
  std::vector<ExploreMove> Moves() const;
  // Performs the move and lets the game settle. Nothing when the move could not be made (a
  // refused drop); else whether the game settled.
  std::optional<bool> Apply(const ExploreMove& move);
  std::optional<ExploreEnding> EndingShown() const;
  void Frames(int count);

  engine::Engine& engine_;
  int maxActions_;
  long frames_ = 0;
};
