#pragma once
// Save-file paths, sprite folder prefixes and store links.
//
// The save paths are functions rather than constants: they follow the data folder of the current
// AppServices, which the command line (--data-dir) decides, and each test has its own.

#include <string>

class UtilPath {
 public:
  static std::string ConfigFolderPath();  // "<data folder>/config/"
  static std::string audioConfigPath();
  static std::string setConfigPath();
  static std::string levelConfigPath();
  static std::string collectConfigPath();

  // Name prefix of level frames: "Level_" + number.
  static inline const std::string frameLv = "Level_";

  // Sprite folders below "Sprites".
  static inline const std::string collect = "Collect/";
  static inline const std::string level = "Level/";
  static inline const std::string goods = "Goods/";
  static inline const std::string lang = "Langs/";
  static inline const std::string hint = "Hint/";
  static inline const std::string over = "Over/";
  static inline const std::string com = "Com/";

  // Store pages. The studio's pages live under a reserved domain until the real listings exist,
  // so nothing opens a stranger's site by accident.
  static inline const std::string androidFavoURL =
      "https://play.brindlepot.example/store/apps/details?id=games.brindlepot.fiftykitchens";
  static inline const std::string androidOtherURL = "https://play.brindlepot.example/store/apps/details?id=";
  static inline const std::string androidMoreURL =
      "https://play.brindlepot.example/store/apps/dev?id=Brindlepot+Studio";
  static inline const std::string iosFavoURL =
      "https://apps.brindlepot.example/app/fifty-kitchens/id1650000050?action=write-review";
  static inline const std::string iosOtherURL = "https://apps.brindlepot.example/app/id";
  static inline const std::string iosMoreURL =
      "https://apps.brindlepot.example/developer/brindlepot-studio/id1650000001";
};
