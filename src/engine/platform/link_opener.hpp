#pragma once
// Handing web links to the desktop, and starting helper programs without a shell.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An http:// or https:// link with something after the scheme and no spaces or control
// characters (which no browser needs and which other tools might misread).
bool IsWebLink(std::string_view url);

// Starts the program (found through PATH) with these arguments; no shell, no waiting. A
// background thread reaps it when it ends. False (logged) when it could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

// Opens the link in the user's browser through xdg-open.
bool OpenWithDesktop(const std::string& url);

}  // namespace engine
