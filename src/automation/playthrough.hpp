#pragma once
// The whole game as one play script, written from the explorer's reports: a first start with the
// opening story, level 1 chosen in the level select, then every level played by its shortest pass
// (its collected pass where the level has one) and left by the pop-up's "next", until the last
// level's "next" offers "The End" and its confirmation brings the title back.

#include <string>
#include <vector>

#include "automation/level_explorer.hpp"

// The state of the report's ending the playthrough takes: the collected pass by the fewest moves,
// else the pass; -1 when the level cannot be passed.
int PlaythroughEnding(const ExploreReport& report);

// The script for the levels' reports in the order played; a level without a pass is left out.
std::string PlaythroughScript(const std::vector<ExploreReport>& levels);
