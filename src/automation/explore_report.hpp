#pragma once
// What the level explorer tells: a human summary, the full report as JSON, and the check of the
// endings reached against the table of the endings each level is meant to have.

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "automation/level_explorer.hpp"

// "tap a; tap trueBtn; use a zone": how summaries and the endings table name a sequence of moves.
std::string MovesText(const ExploreReport& report, int state);

void PrintExploreSummary(const ExploreReport& report, std::ostream& out);
nlohmann::ordered_json ExploreReportJson(const ExploreReport& report);

// `table` is {"levels": {"Level_N": {"endings": ["pass", "fail", ...], "deadEnds": [{"moves":
// "...", "reason": "..."}]}}}. True when exactly the listed endings were reached and every dead
// end the search entered is listed; each difference is printed.
bool CheckExpectedEndings(const ExploreReport& report, const nlohmann::json& table, std::ostream& out);
