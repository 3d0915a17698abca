/*
 * Turns the explorer's reports into the text of one play script. PlaythroughEnding picks the
 * ending to play for a level; PlaythroughScript writes a fixed opening, a block for each level
 * with such an ending, and a fixed tour of the end, the level select and the collection. A block
 * starts from where the "next" tap before it left the game, so the caller's order matters.
 */
#include "automation/playthrough.hpp"

#include <sstream>

int PlaythroughEnding(const ExploreReport& report) {
  int pass = -1;
  for (const auto& [ending, state] : report.Endings()) {
    if (!ending.pass) continue;
    if (ending.collected) return state;
    // Kept only as the fallback while the loop goes on, since a collected pass may still follow.
    pass = state;
  }
  return pass;
}

std::string PlaythroughScript(const std::vector<ExploreReport>& levels) {
  std::ostringstream s;
  s << "# The whole game from a first start to \"The End\": the opening story, then every level by its\n"
       "# shortest pass (its collected pass where it has one) and \"next\".\n"
       "# Written by `fifty-kitchens --playthrough FILE --endings tests/levels/endings.json`: write it\n"
       "# again when a level's way to its pass changes.\n"
       "open MainFrame\n"
       "tap startBtn\nidle\n"
       "expect active BeginNode\n"
       "tap btnClose\nidle\n"
       "tap 1\ntap 1\nidle\n";
  for (const ExploreReport& level : levels) {
    const int state = PlaythroughEnding(level);
    if (state < 0) continue;
    // A state that is not negative came out of Endings(), so the ending is read here without a
    // test.
    const ExploreEnding& ending = *level.states[state].ending;
    const std::vector<ExploreMove> moves = level.MovesTo(state);
    s << "\n# " << level.level << ": " << ending.Name() << " in " << moves.size() << " moves\n";
    s << "closead\n";  // an advert may show as the level opens
    s << "expect active " << level.level << "\n";
    for (const std::string& line : level.prelude) s << line << "\n";
    for (const ExploreMove& move : moves) s << move.ScriptLine() << "\nidle\n";
    s << "expect over pass\n" << "expect " << (ending.collected ? "collected" : "notcollected") << "\n";
    s << "tap nextBtn\nidle\n";
  }
  s << "\n# After the last level \"next\" offers the end; its confirmation goes back to the title.\n"
       "expect active ChooseTip\n"
       "tap BtnSure\nidle\n"
       "expect active startBtn\n"
       "\n# The level select with every level passed, page by page, and the collection all unlocked.\n"
       "tap startBtn\nidle\n"
       "screenshot whole_game_select_1.png\n";
  // Page 1 is the shot just above, so three taps on the right button give pages 2, 3 and 4.
  for (int page = 2; page <= 4; ++page)
    s << "tap rightBtn\nidle\nwait 0.3\nscreenshot whole_game_select_" << page << ".png\n";
  s << "tap 50\nwait 0.3\nscreenshot whole_game_select_50.png\n";  // a chosen level shows its picture
  s << "tap collectBtn\nidle\n"
       "screenshot whole_game_collection.png\n";
  return s.str();
}
