/*
 * Turns configuration text into numbers and vectors, shortens counts for display, and wraps common
 * object operations with null checks. Text goes from StrToFloat or StrToInt through
 * ParseConfigNumber, which handles blanks and the "_" minus, to ParseNumber, which does the strict
 * reading; StrToVector3 builds on StrToFloat. IsNum goes straight to ParseNumber, so it follows
 * stricter rules than the converters. The functions keep no state of their own, but the object
 * helpers depend on the current world, the type registry and the resources manager.
 */
#include "ui/game_tool.hpp"

#include <cctype>
#include <charconv>
#include <limits>
#include <type_traits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/resources_manager.hpp"
#include "engine/core/world.hpp"

namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlank = " \t\n\r\v\f";
  const std::size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// A decimal number filling the whole text apart from surrounding blanks, with an optional sign.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
  // Blanks go first so that the sign test sees the first real character; a blank between sign and
  // digits ("- 5") is still refused by the digit test below.
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Digits or a decimal point must follow: no second sign, no "inf" or "nan".
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return std::nullopt;
  // Integers are read wide so that the most negative value, whose digits overflow, still fits.
  using Wide = std::conditional_t<std::is_integral_v<N>, long long, N>;
  // For int, "-2147483648" is read as 2147483648, which int cannot hold but long long can; it is
  // negated first and range-checked afterwards.
  Wide value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a" stops early and fails, as does "1.5" when N is an
  // integer. Values out of range for Wide arrive as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if constexpr (std::is_integral_v<N>) {
    if (value < std::numeric_limits<N>::min() || value > std::numeric_limits<N>::max()) return std::nullopt;
  }
  return static_cast<N>(value);
}

// Blank text counts as zero and is not logged; only text that holds something unreadable is. Each
// "_" becomes "-" before parsing, so "_5" gives -5, while "1_000" becomes "1-000" and fails.
template <class N>
std::optional<N> ParseConfigNumber(std::string_view str, const char* what) {
  if (Trim(str).empty()) return N{};
  std::string text(str);
  for (char& c : text)
    if (c == '_') c = '-';
  std::optional<N> value = ParseNumber<N>(text);
  if (!value) engine::LogError(std::string(what) + ": '" + std::string(str) + "' is not a number");
  return value;
}

// A float's default text form: general format, seven significant digits.
std::string General7(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(v));
  return buffer;
}

// The first `keep` characters, the last one turned into a decimal ("12" -> "1.2") unless it is 0.
std::string OneDecimal(const std::string& digits, std::size_t keep) {
  // `keep` must be at least 1, or back() would have no character to read. Callers pass 2 or more,
  // which also leaves a digit before the point.
  std::string kept = digits.substr(0, keep);
  const char last = kept.back();
  kept.pop_back();
  return last == '0' ? kept : kept + "." + last;
}

// Matching is exact and case-sensitive. Since 0 is a real layer, -1 stands for an unknown name.
int LayerNamed(std::string_view name) {
  constexpr std::pair<std::string_view, int> kLayers[] = {
      {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
  for (const auto& [layerName, number] : kLayers)
    if (layerName == name) return number;
  return -1;
}

}  // namespace

engine::Component* GameTool::AddScript(engine::GameObject* go, std::string_view scriptName) {
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(scriptName);
  // A registered type may have no factory, so `create` is tested as well as the lookup before
  // Create is called.
  if (!go || !info || !info->create) return nullptr;
  return go->AddComponent(info->Create());
}

engine::GameObject* GameTool::CreateSceneObject(const std::string& name, engine::GameObject* parent) {
  // A parent decides the world, so parent and child share one even when another world is current.
  engine::World* world = parent ? &parent->world() : engine::World::Current();
  if (!world) {
    engine::LogError("CreateSceneObject: there is no world to create '" + name + "' in");
    return nullptr;
  }
  engine::GameObject* go = world->CreateObject(name.empty() ? "GameObject" : name);
  if (parent) go->SetParent(parent, true);
  return go;
}

void GameTool::SetParent(engine::GameObject* obj, engine::GameObject* parent) {
  if (obj) obj->SetParent(parent, true);
}

void GameTool::SetImageSprite(engine::Image* image, const std::string& spritePath, bool isNative) {
  ResourcesManager* resources = ResourcesManager::Instance();
  std::shared_ptr<Sprite> sprite = resources ? resources->GetSprite(spritePath) : nullptr;
  // The sprite is checked before the image, so a bad path is logged even when there is no image to
  // fill. On failure the image keeps its former sprite.
  if (!sprite) {
    engine::LogError("sprite path error:" + spritePath);
    return;
  }
  if (!image) return;
  image->sprite = std::move(sprite);
  // The native size comes from the sprite, so this has to follow the assignment.
  if (isNative) image->SetNativeSize();
}

void GameTool::ClearChild(engine::GameObject* container) {
  if (!container) return;
  // Going from the last child to the first keeps the remaining indexes valid even if Destroy
  // shrinks the list at once; three children are visited as 2, 1, 0.
  for (std::size_t i = container->childCount(); i-- > 0;) container->world().Destroy(container->child(i));
}

void GameTool::SetLayer(engine::GameObject* g, std::string_view layerName) {
  if (!g) return;
  const int layer = LayerNamed(layerName);
  if (layer < 0) {
    engine::LogWarning("SetLayer: no layer is named '" + std::string(layerName) + "'");
    return;
  }
  g->SetLayer(layer);
}

std::optional<float> GameTool::StrToFloat(std::string_view str) { return ParseConfigNumber<float>(str, "StrToFloat"); }

std::optional<int> GameTool::StrToInt(std::string_view str) { return ParseConfigNumber<int>(str, "StrToInt"); }

std::optional<engine::Vec3> GameTool::StrToVector3(std::string_view str) {
  if (str.empty() || str == "0") return engine::Vec3{};
  std::string text(str);
  // front() is allowed here because empty text has already returned.
  if (text.front() == '"') {
    std::erase(text, '"');
    text = std::string(Trim(text));
  }
  // The pieces are views into `text`, which must stay unchanged from here until the numbers are
  // read.
  std::vector<std::string_view> pieces;
  std::string_view rest = text;
  for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
    pieces.push_back(rest.substr(0, comma));
  // The part after the last comma has no comma to end it, so it is added separately. "1,,3" gives
  // three pieces and, as a blank is zero, the vector (1, 0, 3).
  pieces.push_back(rest);
  float xyz[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 3 && i < pieces.size(); ++i) {
    const std::optional<float> v = StrToFloat(pieces[i]);
    if (!v) return std::nullopt;
    xyz[i] = *v;
  }
  return engine::Vec3{xyz[0], xyz[1], xyz[2]};
}

// Unlike StrToFloat, this refuses blank text and the "_" minus.
bool GameTool::IsNum(std::string_view value) { return ParseNumber<double>(value).has_value(); }

// The largest unit whose quotient reaches 1 wins, so the tests must run from large to small.
// Without isQian, 1500 falls through to plain "1500".
std::string GameTool::NumToStr(std::int64_t num, bool isQian) {
  // The count becomes a single-precision number first, so 99999999 is already 100000000.
  const float v = static_cast<float>(num);
  if (const float q = v / 100000000.0f; q >= 1) return General7(q) + "亿";
  if (const float q = v / 10000.0f; q >= 1) return General7(q) + "万";
  if (const float q = v / 1000.0f; q >= 1 && isQian) return General7(q) + "千";
  return std::to_string(num);
}

std::string GameTool::KeepGoldNum(std::int64_t num) {
  const std::string s = std::to_string(num);
  // Dropping seven digits leaves the 亿 part plus one decimal: 123456789 has nine digits, keeps
  // "12" and gives "1.2亿".
  if (s.size() > 8) return OneDecimal(s, s.size() - 7) + "亿";
  if (s.size() < 5) return s;
  // Here three digits are dropped: 12345678 keeps "12345" and gives "1234.5万", while 10500 keeps
  // "10" and gives "1万".
  return OneDecimal(s, s.size() - 3) + "万";
}
