// The game's tables through the real start-up path: the input is every shipped table (through an
// overlay folder) and every save file ("Level.json", "Collect.json", "Set.json") at once.
#include "data/data_manage.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/file_system.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string root = fuzz::ScratchFolder();
  static engine::AppServices services([] {
    engine::AppServicesOptions options;
    options.dataDir = root + "/data";
    return options;
  }());
  static const bool ready = [] {
    engine::Resources::SetRoot(root + "/assets");
    engine::fs::CreateDirectory(root + "/assets/Config");
    engine::fs::CreateDirectory(root + "/data/config");
    return true;
  }();
  (void)ready;
  engine::AppServices::SetCurrent(&services);
  const std::string text = fuzz::Text(data, size);
  for (const char* table : {"Tip", "Goods", "Level", "Collect"})
    fuzz::WriteFile(root + "/assets/Config/" + table + ".json", text);
  for (const char* save : {"Level.json", "Collect.json", "Set.json"}) fuzz::WriteFile(root + "/data/config/" + save, text);
  DataManage manage;
  manage.Init();
  manage.SetCurLevel(manage.GetCurLevel() + 1);
  return 0;
}
