/*
 * Turns the result of exploring a level into a short printed summary and a full JSON record, and
 * compares it with a table of the endings and dead ends the level should have. States are numbered
 * by their index in the report's list and described by the moves that lead to them. A report with
 * an error gets a one-line summary, still yields JSON, and fails the comparison.
 */
#include "automation/explore_report.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>

namespace {
// Applies to the dead ends and to the stuck states separately, so up to ten such lines can appear.
constexpr std::size_t kListedInSummary = 5;

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

nlohmann::ordered_json StateJson(const ExploreReport& report, int state) {
  nlohmann::ordered_json moves = nlohmann::ordered_json::array();
  for (const ExploreMove& move : report.MovesTo(state)) moves.push_back(move.ScriptLine());
  // Each inner pair starts with a string, so the braces build a JSON object and not an array.
  return {{"state", state}, {"moves", moves}, {"script", report.Script(state)}};
}
}  // namespace

// CheckExpectedEndings compares this string with the table, so changing the separator or the text
// for no moves would make existing dead-end rows stop matching.
std::string MovesText(const ExploreReport& report, int state) {
  std::string text;
  for (const ExploreMove& move : report.MovesTo(state)) text += (text.empty() ? "" : "; ") + move.ScriptLine();
  return text.empty() ? "(the fresh start)" : text;
}

void PrintExploreSummary(const ExploreReport& report, std::ostream& out) {
  if (!report.error.empty()) {
    out << report.level << ": not explored: " << report.error << "\n";
    return;
  }
  const auto endings = report.Endings();
  const auto dead = report.DeadEnds();
  const auto stuck = report.StuckStates();
  std::vector<int> entries;  // stuck states are listed on their own
  for (int state : report.DeadEndEntries())
    if (!report.states[state].stuck) entries.push_back(state);
  long cutOff = 0, lost = 0;
  for (const ExploreState& s : report.states) {
    cutOff += s.cutOff;
    lost += s.notRebuilt;
  }
  out << report.level << ": " << report.states.size() << " states, " << endings.size() << " endings, " << dead.size()
      << " dead ends, " << stuck.size() << " stuck; " << Seconds(report.seconds) << " (" << Seconds(report.cpuSeconds)
      << " CPU, " << report.frames << " frames, " << report.movesTried << " moves tried, " << report.replays
      << " replays)\n";
  for (const auto& [ending, state] : endings) {
    const std::size_t moves = report.MovesTo(state).size();  // from a fresh start, over any starting point
    out << "  ending " << ending.Name() << " in " << moves << (moves == 1 ? " move: " : " moves: ")
        << MovesText(report, state) << "\n";
  }
  for (std::size_t i = 0; i < entries.size() && i < kListedInSummary; ++i)
    out << "  DEAD END (no ending can be reached) after: " << MovesText(report, entries[i]) << "\n";
  // With 8 entries, five are listed and this line says 3 more. The stuck list has no such line;
  // its total stands in the first line of the summary.
  if (entries.size() > kListedInSummary) out << "  ... and " << entries.size() - kListedInSummary << " more ways in\n";
  for (std::size_t i = 0; i < stuck.size() && i < kListedInSummary; ++i)
    out << "  STUCK (the input gate stays closed) after: " << MovesText(report, stuck[i]) << "\n";
  if (cutOff) out << "  " << cutOff << " states at the move limit were not explored further\n";
  if (report.stateLimitReached) out << "  the search stopped at " << LevelExplorer::kStateLimit << " states\n";
  if (lost) out << "  " << lost << " states could not be rebuilt by replaying their moves (play is not deterministic)\n";
  out << (report.Ok() ? "  every state can still reach an ending\n" : "  some states can reach no ending\n");
}

nlohmann::ordered_json ExploreReportJson(const ExploreReport& report) {
  // Members keep the order in which they are assigned here. A report with an error still gets the
  // full set, with "error" added.
  nlohmann::ordered_json j;
  j["level"] = report.level;
  if (!report.error.empty()) j["error"] = report.error;
  j["ok"] = report.Ok();
  j["states"] = report.states.size();
  j["seconds"] = report.seconds;
  j["cpuSeconds"] = report.cpuSeconds;
  j["frames"] = report.frames;
  j["movesTried"] = report.movesTried;
  j["replays"] = report.replays;
  j["differingReplays"] = report.differingReplays;
  j["stateLimitReached"] = report.stateLimitReached;
  j["prelude"] = report.prelude;
  j["endings"] = nlohmann::ordered_json::array();
  for (const auto& [ending, state] : report.Endings()) {
    nlohmann::ordered_json e = StateJson(report, state);
    e["pass"] = ending.pass;
    e["collected"] = ending.collected;
    j["endings"].push_back(e);
  }
  // Looked up below to mark the dead ends that are entries. Stuck ones stay in this list with a
  // flag, while the summary leaves them out of its dead-end lines.
  const auto entries = report.DeadEndEntries();
  j["deadEnds"] = nlohmann::ordered_json::array();
  for (int state : report.DeadEnds()) {
    nlohmann::ordered_json d = StateJson(report, state);
    d["entry"] = std::find(entries.begin(), entries.end(), state) != entries.end();
    d["stuck"] = report.states[state].stuck;
    j["deadEnds"].push_back(d);
  }
  j["stuck"] = nlohmann::ordered_json::array();
  for (int state : report.StuckStates()) j["stuck"].push_back(StateJson(report, state));
  j["graph"] = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < report.states.size(); ++i) {
    const ExploreState& s = report.states[i];
    nlohmann::ordered_json g{{"state", i}, {"parent", s.parent}, {"depth", s.depth}, {"next", s.next}, {"canEnd", s.canEnd}};
    // With a negative parent there is no state to have moved from, so "via" is left out. The
    // members below are likewise written only when they apply, and a reader must take a missing
    // flag as false.
    if (s.parent >= 0) g["via"] = s.via.ScriptLine();
    if (s.ending) g["ending"] = s.ending->Name();
    if (s.cutOff) g["cutOff"] = true;
    if (s.notRebuilt) g["notRebuilt"] = true;
    j["graph"].push_back(g);
  }
  return j;
}

bool CheckExpectedEndings(const ExploreReport& report, const nlohmann::json& table, std::ostream& out) {
  // Points into the table, and stays null if any level of the nesting is missing. contains comes
  // before each [] because [] on a const JSON object requires the key to exist.
  const nlohmann::json* row = nullptr;
  if (table.is_object() && table.contains("levels") && table["levels"].is_object() &&
      table["levels"].contains(report.level))
    row = &table["levels"][report.level];
  if (!row || !row->is_object() || !row->contains("endings") || !(*row)["endings"].is_array()) {
    out << report.level << ": the endings table has no row for this level (add its endings under \"levels\")\n";
    return false;
  }
  // An exploration error fails the check from the start, but the comparisons still run and print
  // their differences.
  bool ok = report.error.empty();
  std::set<std::string> expected, reached;
  for (const auto& e : (*row)["endings"])
    if (e.is_string()) expected.insert(e.get<std::string>());
  for (const auto& [ending, state] : report.Endings()) reached.insert(ending.Name());
  // If the table has A and B and the search reached B and C, A is printed here, C in the loop
  // below, and the result is false.
  for (const std::string& e : expected)
    if (!reached.count(e)) {
      out << report.level << ": expected the ending '" << e << "', which no sequence of moves reaches\n";
      ok = false;
    }
  for (const std::string& e : reached)
    if (!expected.count(e)) {
      out << report.level << ": reached the ending '" << e << "', which the level is not meant to have\n";
      ok = false;
    }
  // The list is optional: without it, each dead-end entry found is a mismatch.
  std::set<std::string> allowed;
  if (row->contains("deadEnds") && (*row)["deadEnds"].is_array())
    for (const auto& d : (*row)["deadEnds"])
      if (d.is_object() && d.contains("moves") && d["moves"].is_string()) allowed.insert(d["moves"].get<std::string>());
  std::set<std::string> found;
  // Stuck entries count here too, though the summary lists them apart.
  for (int state : report.DeadEndEntries()) {
    const std::string moves = MovesText(report, state);
    found.insert(moves);
    if (!allowed.count(moves)) {
      out << report.level << ": dead end not in the table after: " << moves << "\n";
      ok = false;
    }
  }
  for (const std::string& moves : allowed)
    if (!found.count(moves)) {
      out << report.level << ": the table lists a dead end the search no longer finds: " << moves << "\n";
      ok = false;
    }
  if (ok) out << report.level << ": the endings and dead ends are as the table says\n";
  return ok;
}
