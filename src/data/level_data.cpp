/*
 * Converts a level's progress to JSON and back, and to one line of text.
 */
#include "data/level_data.hpp"

#include "data/record_json.hpp"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string LevelData::ToString() const {
  return "Id: " + std::to_string(id) + ", unLock: " + TrueFalse(unLock) + ", hint: " + TrueFalse(hint) +
         ",answer:" + TrueFalse(answer);
}

void to_json(nlohmann::ordered_json& j, const LevelData& record) {
  j = nlohmann::ordered_json::object();
  j["id"] = record.id;
  j["unLock"] = record.unLock;
  j["hint"] = record.hint;
  j["answer"] = record.answer;
}

void from_json(const nlohmann::ordered_json& j, LevelData& record) {
  record_json::RequireObject(j, "LevelData");
  // An id of 0 or 10000 throws, but a missing or null id is not checked and leaves the 0 of a
  // fresh record.
  record_json::Read(j, "id", record.id, 1, LevelData::kMaxId);
  record_json::Read(j, "unLock", record.unLock);
  record_json::Read(j, "hint", record.hint);
  record_json::Read(j, "answer", record.answer);
}
