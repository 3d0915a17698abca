#pragma once

namespace app {
// Parses the command line, boots the engine and the game, and returns the process exit code.
int RunApp(int argc, char** argv);
}
