#pragma once
// The game's four tables and the player's progress on disk.
//
// Hints ("Tip") and items ("Goods") are shipped and read-only. Levels and endings start as copies
// of the shipped "Level" and "Collect" tables in the save folder and are rewritten whole at every
// change. "Set.json" holds the highest unlocked level. Every save is atomic. A save that cannot be
// read is never written over: it is kept beside it as "<name>.corrupt" (".corrupt.1" … for later
// ones) and the game goes on from the shipped table; when it cannot even be moved aside, that
// table is not saved this session and the player is told. A failed save is told once and retried
// at the next one.

#include <set>
#include <string>
#include <vector>

#include "core/call_back.hpp"
#include "core/singleton.hpp"
#include "data/collect_data.hpp"
#include "data/goods_data.hpp"
#include "data/level_data.hpp"
#include "data/level_hint.hpp"

class DataManage : public Singleton<DataManage> {
 public:
  DataManage() = default;  // public so tests can make a fresh one

  std::vector<LevelData> levelList;
  std::vector<LevelHint> hintList;
  std::vector<GoodsData> goodsList;
  std::vector<CollectData> collectList;
  // Told after a level record was saved; one handler at most (assigning replaces it).
  CallBack1<LevelData> onUpdataLevel;

  // Hints, items, endings, levels, in that order.
  void Init();

  // The highest unlocked level from "Set.json", read on every call; 1 when there is no file. A
  // file without a usable number is rebuilt from the passed levels (see RecoverCurLevel).
  int GetCurLevel();
  // Stores `level` unless it is lower than the stored one.
  void SetCurLevel(int level);
  // A developer's start (--open, --unlock-all) for this run only: levels beyond the saved
  // progress may be played, but passing them records nothing; with `unlockAll` the level select
  // opens every level. Nothing of it is written to the saves.
  void SetDeveloperStart(bool unlockAll);
  // Whether the level select lets the player into the level.
  bool IsLevelOpen(int level);
  // Whether passing the level moves the saved progress on (always, outside a developer's start).
  bool CountsForProgress(int level);
  // Saves levelList, refreshes the inventory's hint button, then tells onUpdataLevel.
  void SetLevelData(const LevelData& select);
  // Marks the first ending of `level` collected and saves the endings; nullptr (logged) when the
  // level has none.
  CollectData* SetCollect(int level);
  // The ending of the level being played (GameController's CurLevel).
  CollectData* SetCollect();

 private:
  void LoadHints();
  void LoadGoods();
  template <class Record>
  void LoadProgressTable(const std::string& shippedName, const std::string& savePath, std::vector<Record>& list);
  template <class Table>
  bool WriteSave(const std::string& path, const Table& value);
  int RecoverCurLevel();
  void WriteCurLevel(int level);

  bool developerStart_ = false;
  bool unlockAll_ = false;
  std::set<std::string> unsavable_;  // saves left as found: unreadable and not movable aside
};
