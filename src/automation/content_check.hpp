#pragma once
// The content checker behind `fifty-kitchens --check-content`: loads every template, clip,
// sprite and sound that the content names, the data tables and the hint texts, and lists every
// problem as "file: what is wrong". It needs no window and no sound device.

#include <iosfwd>
#include <string>
#include <vector>

struct ContentProblem {
  std::string file;  // below the assets root ("Config/Goods.json")
  std::string what;

  friend bool operator==(const ContentProblem&, const ContentProblem&) = default;
};

struct ContentRoots {
  std::string assets;
  std::vector<std::string> fallbacks;  // searched after the assets (generated sounds)
  std::vector<std::string> overlays;   // searched before the assets, and checked with them
};

// The assets next to the executable (or `assetsOverride`), the content generated at build time,
// and the overlay folders given (--assets-overlay, the later lying over the earlier).
ContentRoots AppContentRoots(const std::string& assetsOverride, const std::vector<std::string>& overlays = {});

// Every problem, in a stable order. Run it outside a running game: it points the resource
// loader at `roots` for the duration and back at the previous assets root afterwards.
std::vector<ContentProblem> CheckContent(const ContentRoots& roots);

// Prints one line per problem and a summary; 0 when the content is clean, 1 otherwise.
int RunContentCheck(const ContentRoots& roots, std::ostream& out);
