/*
 * Turns the argument list into an Options value in one pass from left to right, and holds the help
 * text. Number and size options go through strict helpers that must consume their whole text,
 * while the rest are stored as given or compared with a fixed set of words. The first bad argument
 * ends the pass with a message and no Options, so a caller never sees a half-filled one. Some
 * values, such as the language code, are stored here and judged later by RunApp.
 */
#include "app/options.hpp"

#include <charconv>

namespace app {
namespace {
// The whole text must be one decimal number. "12x" stops at the x, before the end, and is refused,
// as are empty text, a leading space or plus sign, and a value too large for long. A minus sign is
// accepted, so callers check the range themselves.
bool ParseLong(const std::string& text, long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x: "640x1136" gives 640 and 1136, while "640x" and "1x2x3" fail in the
// second number.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  long lw = 0, lh = 0;
  if (x == std::string::npos || !ParseLong(text.substr(0, x), lw) || !ParseLong(text.substr(x + 1), lh)) return false;
  // The range is checked while the values are still long, so the casts below cannot cut them. On
  // failure w and h keep their old values.
  if (lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}
}  // namespace

// One string literal joined from the pieces, so each line needs its own newline. RunApp prints it
// as plain text, never as a format string.
const char* Usage() {
  return "usage: fifty-kitchens [options]\n"
         "  --headless          run without a window or sound device, on a 60 Hz virtual clock\n"
         "  --frames N          run N frames, then exit\n"
         "  --size WxH          drawing size in pixels of a headless run (default 640x1136)\n"
         "  --screenshot FILE   write the last drawn frame to FILE (PNG) at exit\n"
         "  --script FILE       play a script of taps, drags and checks on the 60 Hz clock (- reads standard input)\n"
         "  --script FILE       play a script of taps, drags and checks (- reads standard input)\n"
         "  --stats             at exit, print frame times (update and draw), time to the first frame,\n"
         "                      peak memory and textures; every frame is drawn, scripts included\n"
         "  --check-content     check every template, clip, sprite, sound, table and text; exit 1 on problems\n"
         "  --explore Level_N   try every sequence of moves in the level (headless); exit 1 on a dead end\n"
         "  --max-actions K     the explorer's longest sequence of moves (default 40, or the level's maxActions in --endings)\n"
         "  --json FILE         write the explorer's full report to FILE\n"
         "  --endings FILE      check the explored level's endings against FILE's table; exit 1 on a difference\n"
         "  --playthrough FILE  explore every level and write a script that plays the whole game to FILE\n"
         "  --open Level_N      start in level N (windowed or headless); saves nothing it unlocks\n"
         "  --unlock-all        open every level in the level select for this run; never saved\n"
         "  --data-dir DIR      keep saves and settings in DIR\n"
         "  --lang CODE         game language (ch, tw, jp, ko, en, ...) instead of the system's\n"
         "  --channel NAME      sales channel (appstore, googleplay, taptap, oppo, vivo, m4399, review)\n"
         "  --ads MODE          desktop ads: ok (load and show), nofill, noperm (no permission) or off\n"
         "  --bridge KIND       the Java side: stand-in (default, in process) or jni (a JVM with the SDK's Java double)\n"
         "  --assets DIR        content folder (default: assets next to the executable)\n"
         "  --assets-overlay DIR  content folder searched before the assets (test levels and tables);\n"
         "                      may be given again: the last one is searched first\n"
         "  --help              show this help\n"
         "  --version           show the version\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the following argument as it stands, even one that begins with dashes, and moves i on
    // so that the loop does not read it as an option. The reference a still names the option
    // itself, which keeps the message right.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--check-content") o.checkContent = true;
    else if (a == "--unlock-all") o.unlockAll = true;
    else if (a == "--open") {
      if (!value(o.open)) return std::nullopt;
      long level = 0;
      // The prefix test comes first because substr(6) throws on a shorter name.
      if (o.open.rfind("Level_", 0) != 0 || !ParseLong(o.open.substr(6), level) || level < 1 || level > 50) {
        error = "--open needs a level frame, Level_1 to Level_50, not '" + o.open + "'";
        return std::nullopt;
      }
    }
    else if (a == "--stats") o.stats = true;
    else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // Zero is accepted. Negative counts are refused, which leaves the default -1 as the mark for
      // running until quit.
      if (!ParseLong(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
      // RunApp reads an empty script name as no script at all, so it would start an ordinary run
      // instead of reporting the mistake.
      if (o.script.empty()) {
        error = "--script needs a file (or - for standard input), not an empty name";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder, not an empty name";
        return std::nullopt;
      }
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (a == "--channel") {
      if (!value(o.channel)) return std::nullopt;
    } else if (a == "--ads") {
      if (!value(o.ads)) return std::nullopt;
      // Recorded apart from the mode, since a typed "ok" equals the default: an exploration turns
      // ads off unless this is set.
      o.adsGiven = true;
      // RunApp dereferences the parsed mode without a test, so a new mode must be added both here
      // and in ParseAdsMode.
      if (o.ads != "ok" && o.ads != "nofill" && o.ads != "noperm" && o.ads != "off") {
        error = "--ads needs ok, nofill, noperm or off, not '" + o.ads + "'";
        return std::nullopt;
      }
    } else if (a == "--bridge") {
      if (!value(o.bridge)) return std::nullopt;
      if (o.bridge != "stand-in" && o.bridge != "jni") {
        error = "--bridge needs stand-in or jni, not '" + o.bridge + "'";
        return std::nullopt;
      }
    } else if (a == "--assets") {
      if (!value(o.assets)) return std::nullopt;
    } else if (a == "--assets-overlay") {
      if (!value(v)) return std::nullopt;
      // Repeats add up here, whereas a repeated single-value option keeps its last value. The
      // order matters, as the last folder is searched first.
      o.assetsOverlays.push_back(v);
    } else if (a == "--explore") {
      if (!value(o.explore)) return std::nullopt;
      if (o.explore.rfind("Level_", 0) != 0) {
        error = "--explore needs a level frame name such as Level_4, not '" + o.explore + "'";
        return std::nullopt;
      }
    } else if (a == "--playthrough") {
      if (!value(o.playthrough)) return std::nullopt;
    } else if (a == "--max-actions") {
      long k = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseLong(v, k) || k < 1 || k > 1000) {
        error = "--max-actions needs a whole number from 1 to 1000, not '" + v + "'";
        return std::nullopt;
      }
      o.maxActions = static_cast<int>(k);
      // Lets the option win over a level's maxActions in the endings table, even when the number
      // typed is the default 40.
      o.maxActionsGiven = true;
    } else if (a == "--json") {
      if (!value(o.json)) return std::nullopt;
    } else if (a == "--endings") {
      if (!value(o.endings)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Combinations are not checked here; RunApp's order settles them, so --playthrough wins over
  // --explore, and --explore over --script.
  return o;
}

}  // namespace app
