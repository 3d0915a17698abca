#pragma once
// The text of a shipped config asset, loaded by the game's resource rule ("Config/" + name, else
// name from the resource root), or "" when there is none. The data tables and the localization
// read their shipped texts through here. A leading byte order mark is dropped.

#include <string>

std::string LoadConfigText(const std::string& name);
