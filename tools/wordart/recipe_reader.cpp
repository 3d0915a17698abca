/*
 * Turns the recipe JSON into finished Picture values, with styles resolved and texts split by
 * language. ParseRecipes reads the styles first, then ReadPicture copies the named style and lays
 * the picture's own keys over it. A Reader checks the values: an unusable one throws BadValue,
 * which ParseRecipes catches around one style or one picture, so the rest of the file is still
 * read. Reader writes its warnings straight into the book's problem list and starts messages with
 * its current context, so setContext has to be called before each new item.
 */
#include "wordart/recipe_reader.hpp"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace wordart {
namespace {

using Json = nlohmann::json;

// A value that makes its picture unusable; caught per picture.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr std::initializer_list<const char*> kStyleKeys = {
    "fontSize", "bold", "fill", "fillBottom", "outline", "outlineWidth", "shadow", "shadowOffset",
    "padding", "size", "lineSpacing", "box"};
constexpr std::initializer_list<const char*> kBoxKeys = {"fill", "fillBottom", "border", "borderWidth",
                                                         "radius", "depth", "lip", "gloss"};

// Compares as std::string against C strings, so the contents are compared and not the pointers.
bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  void setContext(std::string context) { context_ = std::move(context); }

  // Does not return, so the checks below can use the value straight after the test that calls it.
  [[noreturn]] void fail(const std::string& key, const std::string& what) const {
    throw BadValue(context_ + ": " + key + ": " + what);
  }

  // Only adds to the problem list and does not throw, so a misspelt key leaves the picture usable
  // with the value it already had.
  void warnUnknown(const Json& object, std::initializer_list<const char*> known, std::initializer_list<const char*> alsoKnown,
                   const std::string& where) const {
    for (const auto& item : object.items())
      if (!IsOneOf(item.key(), known) && !IsOneOf(item.key(), alsoKnown))
        problems_.push_back(context_ + ": " + where + "unknown key \"" + item.key() + "\" (ignored)");
  }

  // Both bounds are allowed values. A number written as 3.0 is a floating-point value to the JSON
  // library and is refused.
  int integer(const Json& j, const std::string& key, int low, int high) const {
    if (!j.is_number_integer()) fail(key, "expected a whole number");
    // Read wider than int so that the range test sees the real number: 5000000000 is refused
    // instead of being cut down to an int that might pass.
    auto v = j.get<long long>();
    if (v < low || v > high) fail(key, "must be from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(v);
  }

  double number(const Json& j, const std::string& key, double low, double high) const {
    if (!j.is_number()) fail(key, "expected a number");
    double v = j.get<double>();
    if (v < low || v > high) fail(key, "must be from " + std::to_string(low) + " to " + std::to_string(high));
    return v;
  }

  Color color(const Json& j, const std::string& key) const {
    if (!j.is_string()) fail(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    auto c = ParseColor(j.get<std::string>());
    if (!c) fail(key, "\"" + j.get<std::string>() + "\" is not a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return *c;
  }

  // [x, y] of whole numbers, or one number for both.
  std::pair<int, int> pair(const Json& j, const std::string& key, int low, int high) const {
    // A lone number stands for both axes, so a padding of 12 gives {12, 12}. A fraction also comes
    // this way and is refused by integer().
    if (j.is_number()) {
      int v = integer(j, key, low, high);
      return {v, v};
    }
    if (!j.is_array() || j.size() != 2) fail(key, "expected [x, y]");
    return {integer(j[0], key, low, high), integer(j[1], key, low, high)};
  }

  // Applies the style keys present in `j` over `style`; `alsoKnown` are keys the caller reads.
  void applyStyle(const Json& j, Style& style, std::initializer_list<const char*> alsoKnown) const {
    warnUnknown(j, kStyleKeys, alsoKnown, "");
    if (j.contains("fontSize")) style.fontSize = integer(j["fontSize"], "fontSize", 6, 400);
    if (j.contains("bold")) {
      if (!j["bold"].is_boolean()) fail("bold", "expected true or false");
      style.bold = j["bold"].get<bool>();
    }
    if (j.contains("fill")) style.fill = color(j["fill"], "fill");
    if (j.contains("fillBottom")) style.fillBottom = color(j["fillBottom"], "fillBottom");
    if (j.contains("outline")) style.outline = color(j["outline"], "outline");
    if (j.contains("outlineWidth")) style.outlineWidth = integer(j["outlineWidth"], "outlineWidth", 0, 40);
    if (j.contains("shadow")) style.shadow = color(j["shadow"], "shadow");
    if (j.contains("shadowOffset")) std::tie(style.shadowX, style.shadowY) = pair(j["shadowOffset"], "shadowOffset", -40, 40);
    if (j.contains("padding")) std::tie(style.paddingX, style.paddingY) = pair(j["padding"], "padding", 0, 400);
    if (j.contains("size")) std::tie(style.width, style.height) = pair(j["size"], "size", 0, 4096);
    if (j.contains("lineSpacing")) style.lineSpacing = number(j["lineSpacing"], "lineSpacing", 0.5, 3);
    if (j.contains("box")) applyBox(j["box"], style.box);
  }

 private:
  // null removes the backing; an object sets keys over the current one (or the default).
  void applyBox(const Json& j, std::optional<Box>& box) const {
    if (j.is_null()) {
      box.reset();
      return;
    }
    if (!j.is_object()) fail("box", "expected an object or null");
    // Works on a copy that is stored only at the end, so a bad key leaves `box` unchanged. With an
    // inherited box of radius 30, an object holding only a depth of 6 keeps the radius and changes
    // the depth.
    Box b = box.value_or(Box{});
    warnUnknown(j, kBoxKeys, {}, "box: ");
    if (j.contains("fill")) b.fill = color(j["fill"], "box.fill");
    if (j.contains("fillBottom")) b.fillBottom = color(j["fillBottom"], "box.fillBottom");
    if (j.contains("border")) b.border = color(j["border"], "box.border");
    if (j.contains("borderWidth")) b.borderWidth = integer(j["borderWidth"], "box.borderWidth", 0, 100);
    if (j.contains("radius")) b.radius = integer(j["radius"], "box.radius", 0, 1000);
    if (j.contains("depth")) b.depth = integer(j["depth"], "box.depth", 0, 100);
    if (j.contains("lip")) b.lip = color(j["lip"], "box.lip");
    if (j.contains("gloss")) b.gloss = number(j["gloss"], "box.gloss", 0, 1);
    box = b;
  }

  // Refers to the RecipeBook's own list, so the book must outlive the Reader.
  std::vector<std::string>& problems_;
  std::string context_;
};

// Sprite names stay below the sprite folder and are plain enough to be file names everywhere.
bool IsSafeSpriteName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  if (name.find("..") != std::string::npos || name.find("//") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
  });
}

// The search goes on after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as it would match without end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Gives one Picture per language, or throws BadValue and gives none: one bad text drops the other
// languages of the same entry too. The caller must already have checked that "sprite" is there and
// is a string.
std::vector<Picture> ReadPicture(const Json& j, const std::map<std::string, Style>& styles, const Reader& reader) {
  if (!j.is_object()) reader.fail("picture", "expected an object");
  Style style;
  if (j.contains("style")) {
    if (!j["style"].is_string()) reader.fail("style", "expected the name of a style");
    auto found = styles.find(j["style"].get<std::string>());
    if (found == styles.end()) reader.fail("style", "no style named \"" + j["style"].get<std::string>() + "\"");
    // A copy, so the picture's own keys do not alter the style for later pictures.
    style = found->second;
  }
  reader.applyStyle(j, style, {"sprite", "texts", "style", "note"});

  const std::string sprite = j["sprite"].get<std::string>();
  if (!j.contains("texts") || !j["texts"].is_object() || j["texts"].empty())
    reader.fail("texts", "expected an object of language code -> text");
  // With "Langs/{lang}_ks" the key "ch" gives "Langs/ch_ks". Without the placeholder all languages
  // would get the same file name, so only a single text is accepted.
  const bool perLanguage = sprite.find(kLanguagePlaceholder) != std::string::npos;
  if (!perLanguage && j["texts"].size() > 1)
    reader.fail("sprite", "several languages need \"{lang}\" in the sprite name");

  std::vector<Picture> pictures;
  for (const auto& [language, text] : j["texts"].items()) {
    // The slash is tested separately because IsSafeSpriteName allows it inside a name, while a
    // language code has to stay one part of the path.
    if (language.empty() || !IsSafeSpriteName(language) || language.find('/') != std::string::npos)
      reader.fail("texts", "\"" + language + "\" is not a language code");
    if (!text.is_string() || text.get<std::string>().empty()) reader.fail("texts." + language, "expected non-empty text");
    Picture p{ReplaceAll(sprite, kLanguagePlaceholder, language), language, text.get<std::string>(), style};
    // Checked after the replacement, since the braces of the placeholder would themselves be
    // refused.
    if (!IsSafeSpriteName(p.sprite))
      reader.fail("sprite", "\"" + p.sprite + "\" must be a relative path of letters, digits, '_', '-' and '/'");
    pictures.push_back(std::move(p));
  }
  return pictures;
}

}  // namespace

RecipeBook ParseRecipes(std::string_view jsonText) {
  RecipeBook book;
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
  Json root = Json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    book.problems.push_back("the recipe file is not a JSON object");
    return book;
  }
  Reader reader(book.problems);
  reader.setContext("recipe file");
  reader.warnUnknown(root, {"font", "styles", "pictures"}, {}, "");
  // An unusable font entry is reported and the default file name stays, so the pictures are still
  // read.
  if (root.contains("font")) {
    if (root["font"].is_string() && !root["font"].get<std::string>().empty()) book.fontFile = root["font"].get<std::string>();
    else book.problems.push_back("recipe file: font: expected a file name");
  }

  // Filled before any picture is read, so the order of "styles" and "pictures" in the file does
  // not matter.
  std::map<std::string, Style> styles;
  if (root.contains("styles") && !root["styles"].is_object()) book.problems.push_back("recipe file: styles: expected an object");
  else if (root.contains("styles")) {
    for (const auto& [name, j] : root["styles"].items()) {
      reader.setContext("style \"" + name + "\"");
      try {
        if (!j.is_object()) reader.fail("style", "expected an object");
        // Each style starts from the defaults and cannot build on another one: a "style" key in
        // here is reported as unknown.
        Style style;
        reader.applyStyle(j, style, {});
        // Reached only when no key threw. A failed style is missing from the map, so each picture
        // that names it is reported and left out as well.
        styles[name] = style;
      } catch (const BadValue& e) {
        book.problems.push_back(e.what());
      }
    }
  }

  if (!root.contains("pictures") || !root["pictures"].is_array()) {
    book.problems.push_back("recipe file: pictures: expected a list");
    return book;
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < root["pictures"].size(); ++i) {
    const Json& j = root["pictures"][i];
    // ReadPicture relies on this check. An entry without a usable name is called by its position,
    // counted from 1.
    const bool named = j.is_object() && j.contains("sprite") && j["sprite"].is_string();
    reader.setContext(named ? "picture \"" + j["sprite"].get<std::string>() + "\"" : "picture " + std::to_string(i + 1));
    try {
      if (!named) reader.fail("sprite", "expected the sprite name");
      std::vector<Picture> pictures = ReadPicture(j, styles, reader);
      // All names are checked before the first is added, so an entry that clashes in one language
      // is left out whole and reserves no names. The earlier entry keeps the sprite.
      for (const Picture& p : pictures)
        if (seen.contains(p.sprite)) reader.fail("sprite", "\"" + p.sprite + "\" is made twice");
      for (Picture& p : pictures) {
        seen.insert(p.sprite);
        book.pictures.push_back(std::move(p));
      }
    } catch (const BadValue& e) {
      book.problems.push_back(e.what());
    }
  }
  return book;
}

// Does not throw for a file that cannot be opened: the returned book has no pictures and one
// problem. An empty file gives empty text, which ParseRecipes reports as not being a JSON object.
RecipeBook ReadRecipeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    RecipeBook book;
    book.problems.push_back("cannot read " + path.string());
    return book;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseRecipes(text.str());
}

}  // namespace wordart
