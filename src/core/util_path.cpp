/*
 * Builds the save-file paths below the current data folder. Nothing is cached: each call asks
 * AppServices again, so a path follows whichever instance is current at that moment.
 */
#include "core/util_path.hpp"

#include <cstdlib>

#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"

namespace {
std::string DataFolder() {
  if (engine::AppServices* services = engine::AppServices::Current()) return services->DataFolder();
  // Only a test that forgot its AppServices gets here; the app always has one.
  const std::string folder = engine::ResolveDataFolder("", [](const char* name) { return std::getenv(name); });
  engine::LogWarning("UtilPath: no AppServices; using the data folder " + folder);
  return folder;
}
}  // namespace

std::string UtilPath::ConfigFolderPath() { return DataFolder() + "/config/"; }
std::string UtilPath::audioConfigPath() { return ConfigFolderPath() + "Audio.json"; }
std::string UtilPath::setConfigPath() { return ConfigFolderPath() + "Set.json"; }
std::string UtilPath::levelConfigPath() { return ConfigFolderPath() + "Level.json"; }
std::string UtilPath::collectConfigPath() { return ConfigFolderPath() + "Collect.json"; }
