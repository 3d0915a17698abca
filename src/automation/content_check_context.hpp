#pragma once
// What the content checkers share, and the checkers themselves, in the order they run: clips
// first (templates reuse them from the cache), then templates (their instances serve the level
// checks), then sounds, tables, levels, texts and the placement of animation copies.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/content_check_report.hpp"
#include "data/collect_data.hpp"
#include "data/goods_data.hpp"
#include "data/level_data.hpp"
#include "data/level_hint.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

struct ContentTables {
  std::vector<LevelData> levels;
  std::vector<LevelHint> hints;
  std::vector<GoodsData> goods;
  std::vector<CollectData> collects;
};

struct ContentContext {
  ContentReport& report;
  engine::World& world;
  // Inactive parent of every checked instance, so that no component wakes up.
  engine::GameObject* holder;
  // Template path ("Prefabs/Frames/MainFrame") -> its instance below `holder`.
  std::map<std::string, engine::GameObject*> instances;
  ContentTables tables;
};

// Resource paths below `folder` of the assets root whose file names end in `suffix` (given back
// without it), sorted.
std::vector<std::string> ListResources(const std::string& folder, const std::string& suffix);
// A text asset's path with the extension it was found with ("Config/Goods.json"), else as given.
std::string TextFileName(const std::string& path);
// Why the sprite at `path` cannot be shown, or nothing when it loads.
std::optional<std::string> SpriteProblem(const std::string& path);
// A sound name of the game ("None" included).
bool IsSoundName(std::string_view name);
// Level n's template is kLevelTemplateFolder + "/Level_n".
inline const std::string kLevelTemplateFolder = "Prefabs/Frames/Levels";
std::string LevelTemplatePath(int level);
// The level whose template path this is, if it is one.
std::optional<int> LevelOfTemplate(std::string_view path);

void CheckChannels(ContentContext& ctx);
void CheckClips(ContentContext& ctx);
void CheckTemplates(ContentContext& ctx);
void CheckSounds(ContentContext& ctx);
ContentTables LoadTables(ContentReport& report);
void CheckTables(ContentContext& ctx);
void CheckLevels(ContentContext& ctx);
void CheckTexts(ContentContext& ctx);
// Animation copies of scene objects start where their originals stand.
void CheckPlacements(ContentContext& ctx);
