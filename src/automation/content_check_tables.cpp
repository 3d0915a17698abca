// The shipped tables in "Config": each a JSON array of records whose members are the record's
// fields, and the pictures and sounds their records name.
#include <optional>
#include <set>
#include <string>

#include "automation/content_check_context.hpp"
#include "core/json_text.hpp"
#include "core/util_path.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/texture_cache.hpp"

namespace {

// A missing or malformed table is reported and comes back empty. A record that cannot be read is
// skipped alone: with three records and a bad second one, the result holds the first and third, so
// an index into it need not match the record number in the file.
template <class Record>
std::vector<Record> LoadTable(ContentReport& report, const std::string& name) {
  const std::string path = "Config/" + name;
  const std::string file = TextFileName(path);
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    report.Add(file, "missing table");
    return {};
  }
  const auto json = JsonText::Parse(JsonText::StripBom(*text));
  if (!json || !json->is_array()) {
    report.Add(file, "not a JSON array of records");
    return {};
  }
  // A default record turned into JSON supplies the permitted names; its values play no part. A
  // member that the conversion leaves out of a default record would be reported as unknown
  // wherever a table uses it.
  const nlohmann::ordered_json known = Record{};  // the members a record may have
  std::vector<Record> records;
  for (std::size_t i = 0; i < json->size(); ++i) {
    const auto& j = (*json)[i];
    // Counted from 1, so the element at index 0 is reported as record 1.
    const std::string where = "record " + std::to_string(i + 1);
    try {
      records.push_back(j.get<Record>());
    } catch (const std::exception& e) {
      report.Add(file, where + " cannot be read: " + e.what());
      continue;
    }
    for (auto it = j.begin(); it != j.end(); ++it)  // a misspelt member would be dropped quietly
      if (!known.contains(it.key())) report.Add(file, where + ": unknown member '" + it.key() + "'");
  }
  return records;
}

// The level must match as well as the id, so an item of the same id in another level does not
// count.
bool HasItem(const ContentTables& tables, int level, const std::string& iconId) {
  for (const auto& g : tables.goods)
    if (g.CurLevel == level && g.IconID == iconId) return true;
  return false;
}

// The pick-up panel shows an icon at its own size and the bar fits it into a slot, so every icon
// is drawn at the one size both are laid out for.
constexpr int kIconSize = 120;

// A sprite that does not load yields nothing here, because the caller has already put that case to
// SpriteProblem. A 128 x 120 icon fails on its width alone, and the text starts "is 128 x 120, not
// 120 x 120".
std::optional<std::string> IconSizeProblem(const std::string& icon) {
  const auto sprite = engine::Resources::Load<engine::SpriteImage>(icon);
  if (!sprite || (sprite->width() == kIconSize && sprite->height() == kIconSize)) return std::nullopt;
  return "is " + std::to_string(sprite->width()) + " x " + std::to_string(sprite->height()) + ", not " +
         std::to_string(kIconSize) + " x " + std::to_string(kIconSize) +
         ": it cannot fit the pick-up panel and its bar slot like the other items";
}

void CheckGoods(const ContentTables& tables, ContentReport& report) {
  const std::string file = TextFileName("Config/Goods");
  std::set<std::string> icons;
  for (const auto& g : tables.goods) {
    const std::string item = "item '" + g.IconID + "' (level " + std::to_string(g.CurLevel) + ")";
    const std::string icon = "Sprites/" + UtilPath::goods + g.IconID;
    // Items that share an icon have it checked once, under the first of them; the checks below
    // still run for each item.
    if (icons.insert(icon).second) {
      if (auto problem = SpriteProblem(icon)) report.Add(file, item + ": its icon: " + *problem);
      else if (auto size = IconSizeProblem(icon)) report.Add(file, item + ": its icon " + *size);
    }
    if (!g.Sound.empty() && !IsSoundName(g.Sound)) report.Add(file, item + ": no sound '" + g.Sound + "'");
    // Dropping an item on a zone plays its sound first; without a sound name the use never happens.
    if (g.Sound.empty() && !g.UseTarget.empty())
      report.Add(file, item + " has UseTarget zones but no Sound, and an item without a sound name cannot be used");
    if (!g.CombineItemID.empty() && !HasItem(tables, g.CurLevel, g.CombineItemID))
      report.Add(file, item + ": CombineItemID '" + g.CombineItemID + "' is no item of its level");
    for (const auto& part : g.ComposeID)
      if (!HasItem(tables, g.CurLevel, part))
        report.Add(file, item + ": ComposeID '" + part + "' is no item of its level");
  }
}

void CheckHintPictures(const ContentTables& tables, ContentReport& report) {
  const std::string file = TextFileName("Config/Tip");
  for (const auto& h : tables.hints)
    if (auto problem = SpriteProblem("Sprites/" + UtilPath::hint + h.TipImg))
      report.Add(file,
                 "hint " + std::to_string(h.Id) + " (level " + std::to_string(h.Level) + "): its picture: " + *problem);
}

void CheckCollectPictures(const ContentTables& tables, ContentReport& report) {
  const std::string file = TextFileName("Config/Collect");
  for (const auto& c : tables.collects)
    if (auto problem = SpriteProblem("Sprites/" + UtilPath::collect + c.IconPath))
      report.Add(file, "ending " + std::to_string(c.Id) + " (level " + std::to_string(c.Level) +
                           "): its picture: " + *problem);
}

}  // namespace

// Needs only the report, so the tables can be loaded before a context holds them. A table that
// comes back empty still affects later checks: without the level table, CheckLevels reports each
// level named elsewhere as having no record.
ContentTables LoadTables(ContentReport& report) {
  ContentTables tables;
  tables.levels = LoadTable<LevelData>(report, "Level");
  tables.hints = LoadTable<LevelHint>(report, "Tip");
  tables.goods = LoadTable<GoodsData>(report, "Goods");
  tables.collects = LoadTable<CollectData>(report, "Collect");
  return tables;
}

// Reads ctx.tables, which must already be filled from LoadTables; with empty tables the loops do
// nothing and no problem is reported.
void CheckTables(ContentContext& ctx) {
  CheckGoods(ctx.tables, ctx.report);
  CheckHintPictures(ctx.tables, ctx.report);
  CheckCollectPictures(ctx.tables, ctx.report);
}
