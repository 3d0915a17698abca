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
#include "engine/platform/file_system.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/menu_frame.hpp"

namespace {

// Nullopt when the text is not a JSON array of such records.
template <class Record>
std::optional<std::vector<Record>> ParseTable(std::string_view text) {
  const auto json = JsonText::Parse(text);
  if (!json || !json->is_array()) return std::nullopt;
  try {
    return json->get<std::vector<Record>>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool WriteSave(const std::string& path, const nlohmann::ordered_json& value) {
  return MiscUtils::CreateTextFile(path, JsonText::Write(value));
}

// Moves an unreadable save out of the way so the next write cannot destroy it.
bool KeepCorrupt(const std::string& path, std::string_view goingOnFrom) {
  const std::string kept = path + ".corrupt";
  if (!engine::fs::Rename(path, kept)) {
    engine::LogWarning(path + " cannot be read and could not be kept as " + kept + "; going on from " +
                       std::string(goingOnFrom) + " without replacing it");
    return false;
  }
  engine::LogWarning(path + " cannot be read; kept it as " + kept + " and went on from " + std::string(goingOnFrom));
  return true;
}

template <class Record>
struct SaveRead {
  enum class State { Missing, Unreadable, Read } state = State::Missing;
  std::vector<Record> records;
};

template <class Record>
SaveRead<Record> ReadSave(const std::string& path, const std::string& shippedName) {
  using State = typename SaveRead<Record>::State;
  if (!engine::fs::Exists(path)) return {State::Missing, {}};
  const std::optional<std::string> text = engine::fs::ReadAllText(path);  // logs why it failed
  if (!text) return {State::Unreadable, {}};
  if (auto records = ParseTable<Record>(*text)) return {State::Read, std::move(*records)};
  if (KeepCorrupt(path, "the shipped table Config/" + shippedName)) return {State::Missing, {}};
  return {State::Unreadable, {}};
}

std::optional<int> ParseLevel(const nlohmann::ordered_json& set) {
  if (!set.is_object()) return std::nullopt;
  const auto it = set.find("level");
  if (it == set.end()) return std::nullopt;
  int level = 0;
  if (it->is_number_integer()) {
    level = it->get<int>();
  } else if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Below 1 even level 1 would be locked.
  if (level < 1) return std::nullopt;
  return level;
}

}  // namespace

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
  if (auto hints = ParseTable<LevelHint>(text)) hintList = std::move(*hints);
  else engine::LogError("Config/Tip is not a JSON array of hint records; the levels have no hints");
}

void DataManage::LoadGoods() {
  if (auto goods = ParseTable<GoodsData>(LoadConfigText("Goods"))) goodsList = std::move(*goods);
  else engine::LogError("Config/Goods is missing or not a JSON array of item records; no items");
}

template <class Record>
void DataManage::LoadProgressTable(const std::string& shippedName, const std::string& savePath,
                                   std::vector<Record>& list) {
  using State = typename SaveRead<Record>::State;
  const std::string shippedText = LoadConfigText(shippedName);
  std::optional<std::vector<Record>> shipped = ParseTable<Record>(shippedText);
  if (!shipped) engine::LogError("Config/" + shippedName + " is missing or not a JSON array of records");

  SaveRead<Record> saved = ReadSave<Record>(savePath, shippedName);
  if (saved.state == State::Read) {
    // Records are matched by position: a longer shipped table only adds its new tail.
    if (shipped && saved.records.size() < shipped->size()) {
      saved.records.insert(saved.records.end(), shipped->begin() + static_cast<std::ptrdiff_t>(saved.records.size()),
                           shipped->end());
      WriteSave(savePath, saved.records);  // a failure is ignored: the merged list still serves this run
    }
    list = std::move(saved.records);
    return;
  }
  list = shipped ? std::move(*shipped) : std::vector<Record>{};
  // An empty copy would itself be unreadable next time; an unreadable save is left for the player.
  if (shipped && saved.state == State::Missing) MiscUtils::CreateTextFile(savePath, shippedText);
}

int DataManage::GetCurLevel() {
  const std::string path = UtilPath::setConfigPath();
  if (!engine::fs::Exists(path)) return 1;
  const std::optional<std::string> text = engine::fs::ReadAllText(path);
  if (!text) return RecoverCurLevel(path + " cannot be read");
  const auto set = JsonText::Parse(*text);
  if (!set) {
    KeepCorrupt(path, "the passed levels");
    return RecoverCurLevel(path + " is not JSON");
  }
  if (const std::optional<int> level = ParseLevel(*set)) return *level;
  return RecoverCurLevel(path + " has no decimal \"level\" of at least 1");
}

int DataManage::RecoverCurLevel(const std::string& why) {
  int highestPassed = 0;
  for (const LevelData& record : levelList)
    if (record.unLock) highestPassed = std::max(highestPassed, record.id);
  const int level = std::max(1, highestPassed + 1);
  engine::LogWarning(why + "; unlocking up to level " + std::to_string(level) + " from the passed levels");
  WriteCurLevel(level);
  return level;
}

void DataManage::WriteCurLevel(int level) {
  WriteSave(UtilPath::setConfigPath(), nlohmann::ordered_json{{"level", std::to_string(level)}});
}

void DataManage::SetCurLevel(int level) {
  if (level < GetCurLevel()) return;
  WriteCurLevel(level);
}

void DataManage::SetDeveloperStart(bool unlockAll) {
  developerStart_ = true;
  unlockAll_ = unlockAll;
}

bool DataManage::IsLevelOpen(int level) { return unlockAll_ || level <= GetCurLevel(); }

bool DataManage::CountsForProgress(int level) { return !developerStart_ || level <= GetCurLevel(); }

void DataManage::SetLevelData(const LevelData& select) {
  WriteSave(UtilPath::levelConfigPath(), levelList);
  if (MenuFrame* bar = MenuFrame::Instance()) bar->SetTiShiImage();  // the hint button's picture
  if (onUpdataLevel) onUpdataLevel(select);
}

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

CollectData* DataManage::SetCollect() {
  // Without a controller there is no level being played (asking for one would create it).
  return GameController::IsNull() ? nullptr : SetCollect(GameController::Instance()->CurLevel());
}
