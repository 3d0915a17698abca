#pragma once
// The command line of the fifty-kitchens executable.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until quit
  std::string dataDir;
  std::string lang;
  std::string channel;  // sales channel name; "" uses the default channel config
  std::string ads = "ok";  // the desktop SDK stand-in's ads: ok, nofill, noperm or off
  std::string assets;
  std::string assetsOverlay;  // a folder searched before the assets (a test kitchen's content)
  std::string screenshot;
  std::string script;  // a play script, or "-" for standard input
  bool checkContent = false;  // check the content and exit
  bool stats = false;  // print frame times, start-up time, memory and textures at exit
  int width = 640, height = 1136;  // headless drawing size
  bool help = false;
  bool version = false;
};

// Parses argv; on a malformed or unknown option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
