/*
 * Loads the game's tables and keeps the player's progress on disk. Hints and goods come from
 * shipped texts alone, while the collect and level tables prefer the save and fall back to the
 * shipped copy. A damaged save is moved aside before anything replaces it; if that fails, its path
 * goes into unsavable_ and WriteSave refuses it from then on. The current level is not held in
 * memory but read from its own file on each request, and rebuilt from levelList when that file is
 * unusable.
 */
#include "data/data_manage.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "core/game_controller.hpp"
#include "core/json_text.hpp"
#include "core/misc_utils.hpp"
#include "core/util_path.hpp"
#include "data/config_text.hpp"
#include "data/save_file.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/menu_frame.hpp"

namespace {

// Nullopt (with the reason in `error`) when the text is not a JSON array of such records.
template <class Record>
std::optional<std::vector<Record>> ParseTable(std::string_view text, std::string& error) {
  const auto json = JsonText::Parse(text, &error);
  if (!json) return std::nullopt;
  if (!json->is_array()) {
    error = "not a JSON array";
    return std::nullopt;
  }
  std::vector<Record> records;
  records.reserve(json->size());
  // One bad record rejects the whole table, since skipping it would shift the later ones and
  // progress tables are matched by position. The error starts with the zero-based index, such as
  // [3] for the fourth record.
  for (std::size_t i = 0; i < json->size(); ++i) {
    try {
      records.push_back((*json)[i].template get<Record>());
    } catch (const std::exception& e) {
      error = "[" + std::to_string(i) + "]" + e.what();
      return std::nullopt;
    }
  }
  return records;
}

template <class Record>
std::optional<std::vector<Record>> ParseTable(std::string_view text) {
  std::string ignored;
  return ParseTable<Record>(text, ignored);
}

// Moves an unreadable save out of the way so the next write cannot destroy it.
bool KeepCorrupt(const std::string& path, const std::string& why, std::string_view goingOnFrom) {
  // True means the path is free for a new file; false means the old file is still there and the
  // caller must block writes to it.
  const std::optional<std::string> kept = engine::fs::KeepAside(path);
  if (!kept) {
    engine::LogError(path + " " + why + " and could not be moved aside; going on from " + std::string(goingOnFrom) +
                     " and not saving over it this session");
    return false;
  }
  engine::LogWarning(path + " " + why + "; kept it as " + *kept + " and went on from " + std::string(goingOnFrom));
  return true;
}

// Outcome of reading a progress save. Missing also covers a corrupt file that was moved aside,
// because in both cases a fresh save may be written; records is filled only for Read.
template <class Record>
struct SaveRead {
  // Blocked: there is a save that could not be read or moved aside; it must not be written over.
  enum class State { Missing, Blocked, Read } state = State::Missing;
  std::vector<Record> records;
};

template <class Record>
SaveRead<Record> ReadSave(const std::string& path, const std::string& shippedName) {
  using State = typename SaveRead<Record>::State;
  if (!engine::fs::Exists(path)) return {State::Missing, {}};
  const std::string goingOnFrom = "the shipped table Config/" + shippedName;
  const std::optional<std::string> text = engine::fs::ReadAllText(path);  // logs why it failed
  // This wording stands only when no text was read; a failed parse replaces it with the parser's
  // reason.
  std::string error = "cannot be read";
  if (text) {
    if (auto records = ParseTable<Record>(*text, error)) return {State::Read, std::move(*records)};
    error = "is not a table of records (" + error + ")";
  }
  if (KeepCorrupt(path, error, goingOnFrom)) return {State::Missing, {}};
  return {State::Blocked, {}};
}

// The "level" member as a whole number from 1 to LevelData::kMaxId + 1 (the level after the last).
std::optional<int> ParseLevel(const nlohmann::ordered_json& set) {
  if (!set.is_object()) return std::nullopt;
  const auto it = set.find("level");
  if (it == set.end()) return std::nullopt;
  long long level = 0;
  if (it->is_number_unsigned()) {
    // Compared while still unsigned: a value above the signed range could turn negative in the
    // cast.
    if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(LevelData::kMaxId + 1)) return std::nullopt;
    level = static_cast<long long>(it->get<std::uint64_t>());
  } else if (it->is_number_integer()) {
    level = it->get<std::int64_t>();
  } else if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    // WriteCurLevel stores the level as a string, so this is the usual branch. The whole string
    // has to be consumed: "12" gives 12, while "12a", " 12" and an empty string are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Below 1 even level 1 would be locked.
  if (level < 1 || level > LevelData::kMaxId + 1) return std::nullopt;
  return static_cast<int>(level);
}

}  // namespace

// Run this before asking for the current level: with levelList still empty, a recovery would
// settle on level 1 and write that down.
void DataManage::Init() {
  LoadHints();
  LoadGoods();
  LoadProgressTable("Collect", UtilPath::collectConfigPath(), collectList);
  LoadProgressTable("Level", UtilPath::levelConfigPath(), levelList);
}

void DataManage::LoadHints() {
  const std::string text = LoadConfigText("Tip");
  if (text.empty()) {
    engine::LogWarning("no Config/Tip table: the levels have no hints");
    return;
  }
  std::string error;
  if (auto hints = ParseTable<LevelHint>(text, error)) hintList = std::move(*hints);
  else engine::LogError("Config/Tip is not a JSON array of hint records (" + error + "); the levels have no hints");
}

void DataManage::LoadGoods() {
  std::string error;
  if (auto goods = ParseTable<GoodsData>(LoadConfigText("Goods"), error)) goodsList = std::move(*goods);
  else engine::LogError("Config/Goods is missing or not a JSON array of item records (" + error + "); no items");
}

// Fills list from the save if it is readable, otherwise from the shipped table, which then also
// becomes the first save. The shipped text is parsed in either case, because a readable save may
// need its newer records.
template <class Record>
void DataManage::LoadProgressTable(const std::string& shippedName, const std::string& savePath,
                                   std::vector<Record>& list) {
  using State = typename SaveRead<Record>::State;
  const std::string shippedText = LoadConfigText(shippedName);
  std::string error;
  std::optional<std::vector<Record>> shipped = ParseTable<Record>(shippedText, error);
  if (!shipped) engine::LogError("Config/" + shippedName + " is missing or not a JSON array of records (" + error + ")");

  SaveRead<Record> saved = ReadSave<Record>(savePath, shippedName);
  // With 40 saved and 50 shipped records, shipped indexes 40 to 49 are appended and the first 40
  // keep their progress. A save of equal or greater length is used unchanged.
  if (saved.state == State::Read) {
    // Records are matched by position: a longer shipped table only adds its new tail.
    if (shipped && saved.records.size() < shipped->size()) {
      saved.records.insert(saved.records.end(), shipped->begin() + static_cast<std::ptrdiff_t>(saved.records.size()),
                           shipped->end());
      WriteSave(savePath, saved.records);  // a failure is told: the merged list still serves this run
    }
    list = std::move(saved.records);
    return;
  }
  list = shipped ? std::move(*shipped) : std::vector<Record>{};
  if (saved.state == State::Blocked) {
    // Registered before returning, so later WriteSave calls leave the blocked file alone while the
    // shipped records serve this session.
    unsavable_.insert(savePath);
    SaveFile::ReportFailure(savePath + " cannot be read or moved aside: this session's progress in it is not saved");
    return;
  }
  // An empty copy would itself be unreadable next time.
  if (shipped) SaveFile::Write(savePath, shippedText);
}

// Progress writes made after loading pass through here, so a blocked path is refused in one place.
// False means nothing was saved, though the data in memory stays changed.
template <class Table>
bool DataManage::WriteSave(const std::string& path, const Table& value) {
  if (unsavable_.contains(path)) {
    SaveFile::ReportFailure("not saving " + path + ": it could not be read at start and is left as it was");
    return false;
  }
  return SaveFile::Write(path, JsonText::Write(value));
}

int DataManage::GetCurLevel() {
  const std::string path = UtilPath::setConfigPath();
  // No file means a new player: level 1 is returned without writing anything.
  if (!engine::fs::Exists(path)) return 1;
  const std::optional<std::string> text = engine::fs::ReadAllText(path);
  std::string why = "cannot be read";
  if (text) {
    const auto set = JsonText::Parse(*text, &why);
    if (set) {
      if (const std::optional<int> level = ParseLevel(*set)) return *level;
      // Readable, so nothing in it is lost by rebuilding it from the passed levels.
      engine::LogWarning(path + " has no decimal \"level\" from 1 to " + std::to_string(LevelData::kMaxId + 1));
      return RecoverCurLevel();
    }
    why = "is not JSON (" + why + ")";
  }
  // Rebuilt only once the bad file is out of the way.
  if (!KeepCorrupt(path, why, "the passed levels")) unsavable_.insert(path);
  return RecoverCurLevel();
}

// Takes the highest unlocked id, not the number of unlocked records: ids 1, 2 and 5 give level 6,
// and none gives level 1. Passing the last level gives LevelData::kMaxId + 1, which ParseLevel
// still accepts.
int DataManage::RecoverCurLevel() {
  int highestPassed = 0;  // record ids are 1 … LevelData::kMaxId, so the next level fits an int
  for (const LevelData& record : levelList)
    if (record.unLock) highestPassed = std::max(highestPassed, record.id);
  const int level = std::max(1, highestPassed + 1);
  engine::LogWarning("unlocking up to level " + std::to_string(level) + " from the passed levels");
  WriteCurLevel(level);
  return level;
}

void DataManage::WriteCurLevel(int level) {
  WriteSave(UtilPath::setConfigPath(), nlohmann::ordered_json{{"level", std::to_string(level)}});
}

void DataManage::SetCurLevel(int level) {
  // Progress never moves backwards, so replaying an earlier level changes nothing. An equal level
  // is written again, which also creates the file for a new player.
  if (level < GetCurLevel()) return;
  WriteCurLevel(level);
}

void DataManage::SetDeveloperStart(bool unlockAll) {
  developerStart_ = true;
  unlockAll_ = unlockAll;
}

// With unlockAll_ set, the save file is not consulted at all.
bool DataManage::IsLevelOpen(int level) { return unlockAll_ || level <= GetCurLevel(); }

// In a normal run every level counts. After a developer start with level 7 saved, 7 still counts
// but 8 does not.
bool DataManage::CountsForProgress(int level) { return !developerStart_ || level <= GetCurLevel(); }

// Saves the whole levelList; select is only handed to the callback, so the caller must have put
// its change into the list beforehand. The button and the listener are updated even if the write
// fails.
void DataManage::SetLevelData(const LevelData& select) {
  WriteSave(UtilPath::levelConfigPath(), levelList);
  if (MenuFrame* bar = MenuFrame::Instance()) bar->SetTiShiImage();  // the hint button's picture
  if (onUpdataLevel) onUpdataLevel(select);
}

// Unlocks the first record for the level and saves the list. The returned pointer refers into
// collectList, so it lasts only until that vector is reassigned or resized.
CollectData* DataManage::SetCollect(int level) {
  const auto it = std::find_if(collectList.begin(), collectList.end(),
                               [level](const CollectData& record) { return record.Level == level; });
  if (it == collectList.end()) {
    engine::LogWarning("SetCollect: level " + std::to_string(level) + " has no ending to collect");
    return nullptr;
  }
  it->IsLock = false;
  WriteSave(UtilPath::collectConfigPath(), collectList);
  return &*it;
}

// Null means either that no controller exists or that its current level has no ending.
CollectData* DataManage::SetCollect() {
  // Without a controller there is no level being played (asking for one would create it).
  return GameController::IsNull() ? nullptr : SetCollect(GameController::Instance()->CurLevel());
}
