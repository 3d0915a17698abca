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
  bool adsGiven = false;
  std::string bridge = "stand-in";  // the Java side: stand-in (in process) or jni (a JVM, when built)
  std::string assets;
  // Folders searched before the assets (a test kitchen's content), the last given first.
  std::vector<std::string> assetsOverlays;
  std::string screenshot;
  std::string script;  // a play script, or "-" for standard input
  bool checkContent = false;  // check the content and exit
  std::string explore;        // a level to explore, headless, then exit
  int maxActions = 40;        // the explorer's longest sequence of moves
  bool maxActionsGiven = false;
  std::string json;           // where the explorer writes its full report
  std::string endings;        // the table of endings the explored level must have
  std::string playthrough;    // explore every level and write the whole game's play script there
  std::string open;           // "Level_N": start in that level (a developer's start)
  bool unlockAll = false;     // every level open in the level select, for this run only
  bool stats = false;  // print frame times, start-up time, memory and textures at exit
  int width = 640, height = 1136;  // headless drawing size
  bool help = false;
  bool version = false;
};

// Parses argv; on a malformed or unknown option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
