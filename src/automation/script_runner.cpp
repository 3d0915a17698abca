/*
 * Plays a script against the running game, one line at a time, and stops at the first line that
 * fails. Run parses a line, Execute picks the handler by verb and argument count, and the handler
 * returns an Outcome whose reason says what was expected and what was found. Handlers find objects
 * through player_input or the game's own singletons, act by taps, drags or queued SDL events, and
 * then run frames so that the game can react. Game state carries over from line to line, so a
 * check sees what the commands before it left behind.
 */
#include "automation/script_runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "automation/player_input.hpp"

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "data/data_manage.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/javasim/overlay_layer.hpp"
#include "engine/ui/event_system.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/over_node.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node.hpp"
#include "screens/node_manager.hpp"

namespace {
using player_input::kFramesPerSecond;
// In game time: 15 s at 60 frames a second is 900 frames. The failure text in ExpectOver spells
// out the 15, so the two must change together.
constexpr double kOverLimitSeconds = 15;

// Null counts as not shown, so callers can pass a pointer that may be unset.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

std::string Describe(const engine::GameObject* o) { return o ? "'" + o->path() + "'" : "nothing"; }
}  // namespace

void ScriptRunner::AddPendingProbe(std::function<bool()> probe) { player_input::AddPendingProbe(std::move(probe)); }

// Returns 1 at the first failing line, and 0 at the end of the script or when the player quits.
// Blank and comment lines are skipped but still counted, so the numbers printed match those of the
// script's text.
int ScriptRunner::Run(std::istream& script, std::ostream& out) {
  // Nobody sees a headless run's frames except through `screenshot`, which draws on demand, and
  // a window's frames go by faster than anyone could follow on the script's clock: skipping the
  // drawing of every frame but the last of each command makes long waits cheap.
  engine_.world().SetDrawing(false);
  std::string raw;
  for (int number = 1; std::getline(script, raw); ++number) {
    auto line = ParseScriptLine(number, raw);
    if (!line) continue;
    const Outcome outcome = Execute(*line, out);
    if (!outcome.ok) {
      out << "FAIL line " << number << ": " << line->text << ": " << outcome.reason << std::endl;
      return 1;
    }
    out << "ok " << number << " " << line->text << std::endl;
    // Drawing is off during the command itself, so without this a window would keep showing an old
    // picture.
    engine_.ShowNow();  // a window shows where the script has got to
    if (engine_.app().QuitRequested()) {  // the player quit: the rest of the script is not played
      out << "quit after line " << number << std::endl;
      return 0;
    }
  }
  return 0;
}

// The verb is matched together with its argument count, so a known verb with the wrong count ends
// in the same failure as an unknown one: "wait" alone is "not a command". The size tests stand
// before the reads of a[0] and a[1], and the short circuit keeps those reads within the list.
ScriptRunner::Outcome ScriptRunner::Execute(const ScriptLine& line, std::ostream& out) {
  const auto& a = line.args;
  auto arity = [&](std::size_t n) { return a.size() == n; };
  if (line.verb == "open" && arity(1)) return Open(line);
  if (line.verb == "tap" && arity(1)) return Tap(line);
  if (line.verb == "click" && arity(1)) return Click(line.args[0]);
  if (line.verb == "wait" && arity(1)) return Wait(line);
  if (line.verb == "idle" && arity(0)) return Idle();
  if (line.verb == "back" && arity(0)) return Back();
  if (line.verb == "closead" && arity(0)) return CloseAd(out);
  if (line.verb == "screenshot" && arity(1)) return Screenshot(line);
  if (line.verb == "resize" && arity(1)) return Resize(a[0]);
  if (line.verb == "key" && arity(1)) return Key(a[0]);
  if (line.verb == "expect" && a.size() == 2 && a[0] == "window") return ExpectWindow(a[1]);
  if (line.verb == "expect" && a.size() == 2 && a[0] == "onscreen") return ExpectOnScreen(a[1]);
  if (line.verb == "expect" && a.size() == 3 && (a[0] == "within" || a[0] == "apart")) return ExpectPlaced(a[0], a[1], a[2]);
  // The JSON goes out on its own line, ahead of the "ok" line that Run prints for the command.
  if (line.verb == "state" && arity(0)) {
    out << State() << std::endl;
    return {};
  }
  if (line.verb == "expect" && a.size() == 2 && (a[0] == "active" || a[0] == "inactive"))
    return ExpectActive(a[1], a[0] == "active");
  if (line.verb == "use" && (arity(1) || arity(2))) return Drag(line, true, out);
  if (line.verb == "drop" && (arity(1) || arity(2))) return Drag(line, false, out);
  if (line.verb == "refuse" && arity(2)) return Refuse(line);
  if (line.verb == "expect" && (a.size() == 2 || a.size() == 3) && a[0] == "item") return ExpectItem(line, true);
  if (line.verb == "expect" && a.size() == 2 && a[0] == "noitem") return ExpectItem(line, false);
  if (line.verb == "expect" && a.size() == 2 && a[0] == "over" && (a[1] == "pass" || a[1] == "fail"))
    return ExpectOver(a[1]);
  if (line.verb == "expect" && arity(1) && (a[0] == "collected" || a[0] == "notcollected"))
    return ExpectCollected(a[0] == "collected");
  return Fail("not a command (see docs/scripting.md for the commands and their arguments)");
}

void ScriptRunner::Frames(int count) { player_input::Frames(engine_, count); }

// Only the prefix decides how a frame is opened: rfind with position 0 can match nowhere but at
// the start, so "Level_3" opens as a level and "MyLevel_3" does not. The single frame run
// afterwards does not wait for the opened frame to settle; a script uses "idle" for that.
ScriptRunner::Outcome ScriptRunner::Open(const ScriptLine& line) {
  const std::string& name = line.args[0];
  FrameManager* frames = FrameManager::Instance();
  if (!frames) return Fail("expected the frame manager on \"Canvas\", found none");
  const bool isLevel = name.rfind("Level_", 0) == 0;
  if (!frames->OpenFrame(name, isLevel)) return Fail("expected frame '" + name + "' to open, found no such frame");
  Frames(1);
  return {};
}

// Refuses to tap when something else is on top at the target's centre, and names that object in
// the failure. Without the check the press would land on the covering object and the line would
// still pass.
ScriptRunner::Outcome ScriptRunner::Tap(const ScriptLine& line) {
  const std::string& name = line.args[0];
  engine::GameObject* target = player_input::FindShown(name);
  if (!target) return Fail("expected an active object '" + name + "' in the shown frame, found none");
  if (!engine::EventSystem::Current()) return Fail("expected the pointer event system, found none");
  const player_input::TapCheck check = player_input::CheckTap(*target);
  if (!check.takes)
    return Fail("expected '" + name + "' to take a tap at (" + std::to_string(std::lround(check.at.x)) + ", " +
                std::to_string(std::lround(check.at.y)) + "), found " + Describe(check.top) + " on top");
  player_input::TapAt(engine_, check.at);
  return {};
}

// A left click as the system delivers it: mouse events in window points, which the game places
// on its screen (past any bars, on any pixel density) as it does a player's.
ScriptRunner::Outcome ScriptRunner::Click(const std::string& name) {
  // Unlike Tap, this does not check what lies on top: the click goes to the target's centre and
  // whatever is there gets it. It needs a real window, because the events carry that window's id
  // and its coordinates.
  engine::GameObject* target = player_input::FindShown(name);
  if (!target) return Fail("expected an active object '" + name + "' in the shown frame, found none");
  engine::Display* display = engine_.display();
  if (!display || !display->window()) return Fail("expected a window to click in, found a headless run");
  const engine::Vec2 at = player_input::ScreenCentre(*target);
  const SDL_FPoint density = display->pixelsPerPoint();
  const SDL_Rect& screen = display->screenRect();
  // From drawing pixels to window points: the screen's offset in the window is added first, then
  // the pixel density divided out. With x 300, a bar of 100 pixels on the left and a density of 2,
  // the click lands at (300 + 100) / 2 = 200.
  const int x = static_cast<int>(std::lround((at.x + screen.x) / density.x));
  const int y = static_cast<int>(std::lround((at.y + screen.y) / density.y));
  const Uint32 window = SDL_GetWindowID(display->window());
  SDL_Event e{};
  // The pointer moves to the spot before the button goes down there, as a real mouse would.
  e.motion = {SDL_MOUSEMOTION, 0, window, 0, 0, x, y, 0, 0};
  SDL_PushEvent(&e);
  e = {};
  e.button = {SDL_MOUSEBUTTONDOWN, 0, window, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, x, y};
  SDL_PushEvent(&e);
  // The press gets a frame of its own before the release is queued, so the game sees them in
  // separate frames. The release below reuses the same event with only its type and state changed,
  // which keeps the position and the window id.
  Frames(1);
  e.button.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  Frames(2);
  return {};
}

// The whole argument has to be a number from 0 to 3600, so "2s" is refused because the parse stops
// before the "s". Time is counted in frames and rounded up: 0.01 s is 0.6 of a frame and runs one,
// while 0 runs none.
ScriptRunner::Outcome ScriptRunner::Wait(const ScriptLine& line) {
  double seconds = -1;
  const std::string& s = line.args[0];
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
  if (ec != std::errc() || ptr != s.data() + s.size() || !(seconds >= 0 && seconds <= 3600))  // refuses nan
    return Fail("expected a number of seconds, found '" + s + "'");
  Frames(static_cast<int>(std::ceil(seconds * kFramesPerSecond)));
  return {};
}

// The limit belongs to Settle, through kIdleLimitSeconds; the 30 in the message is written out and
// has to follow it.
ScriptRunner::Outcome ScriptRunner::Idle() {
  if (!player_input::Settle(engine_)) return Fail("expected the game to settle within 30 s, found it still busy");
  return {};
}

// Looks for an active object of the name first and falls back to FindDeep only when there is none.
// With several objects of one name an active one therefore decides, and "inactive" fails as long
// as any of them is active. The search starts at the frame manager's canvas, so unlike FindShown
// it does not look in the overlays. A name found nowhere fails either check.
ScriptRunner::Outcome ScriptRunner::ExpectActive(const std::string& name, bool active) {
  FrameManager* frames = FrameManager::Instance();
  engine::GameObject* root = frames && frames->canvas ? &frames->canvas->gameObject() : nullptr;
  engine::GameObject* found = root ? player_input::FindActiveDepthFirst(root, name) : nullptr;
  if (!found && root) found = root->FindDeep(name);
  if (!found) return Fail("expected an object '" + name + "' in the shown frame, found none");
  if (found->activeInHierarchy() != active)
    return Fail("expected '" + name + "' to be " + (active ? "active" : "inactive") + ", found it " +
                (active ? "inactive" : "active"));
  return {};
}

// A full-screen advert shown now is closed as a player closes it: its close button once it
// appears, then the game settles. With none shown nothing happens; the line says which.
ScriptRunner::Outcome ScriptRunner::CloseAd(std::ostream& out) {
  // The advert is looked for under the overlay canvas alone, so an object of the same name inside
  // a game frame is not mistaken for it.
  engine::GameObject* overlay = engine::javasim::OverlayCanvas(false);
  engine::GameObject* ad = overlay ? player_input::FindActiveDepthFirst(overlay, "interstitialAd") : nullptr;
  if (!ad) {
    out << "closead: none shown" << std::endl;
    return {};
  }
  const int limit = static_cast<int>(player_input::kIdleLimitSeconds * player_input::kFramesPerSecond);
  engine::GameObject* close = nullptr;
  // Looks before it runs a frame, so a button that is already up costs no time. Otherwise it looks
  // again after each frame, up to 30 * 60 = 1800 of them, and the assignment in the condition ends
  // the loop with the button in hand.
  for (int i = 0; i < limit && !(close = player_input::FindActiveDepthFirst(ad, "adClose")); ++i) Frames(1);
  if (!close) return Fail("expected the advert's close button within 30 s, found none");
  const player_input::TapCheck check = player_input::CheckTap(*close);
  if (!check.takes) return Fail("expected the advert's close button to take a tap, found " + Describe(check.top) + " on top");
  player_input::TapAt(engine_, check.at);
  if (!player_input::Settle(engine_)) return Fail("expected the game to settle within 30 s after the advert, found it still busy");
  out << "closead: closed" << std::endl;
  return {};
}

// Puts Escape straight into the game's input, past SDL's event queue, so it works the same with or
// without a window. "key Escape" takes the way through the queue instead.
ScriptRunner::Outcome ScriptRunner::Back() {
  engine::Input::Get().InjectKeyDown(engine::Key::Escape);
  Frames(1);
  return {};
}

namespace {
// Splits at the first 'x' and wants a whole number from 1 to 8192 on both sides: "1280x720" gives
// 1280 and 720, while "0x720", "1280x" and "640x480x2" are refused. The outputs may already be
// written when it returns false, so they count only after true.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto whole = [](std::string_view t, int& out) {
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && ptr == t.data() + t.size() && out > 0 && out <= 8192;
  };
  return whole(std::string_view(text).substr(0, x), w) && whole(std::string_view(text).substr(x + 1), h);
}
}  // namespace

// The window as a player drags it: the system resizes it and the game hears of it as of any resize.
ScriptRunner::Outcome ScriptRunner::Resize(const std::string& size) {
  int w = 0, h = 0;
  if (!ParseSize(size, w, h)) return Fail("expected WIDTHxHEIGHT in window points, found '" + size + "'");
  engine::Display* display = engine_.display();
  if (!display || !display->window())
    return Fail("expected a window to resize, found a headless run (play it without --headless)");
  // Only asks for the new size. The command does not check that the system granted it; "expect
  // window" does that.
  SDL_SetWindowSize(display->window(), w, h);
  Frames(3);  // the resize events arrive, the canvases lay out again, the frame is drawn
  return {};
}

// A key press through the system's event queue: "F11", "Alt+Enter" or "Escape".
ScriptRunner::Outcome ScriptRunner::Key(const std::string& name) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  if (name == "F11") e.key.keysym.sym = SDLK_F11;
  else if (name == "Alt+Enter") e.key.keysym = {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, 0};
  else if (name == "Escape") e.key.keysym.sym = SDLK_ESCAPE;
  else return Fail("expected F11, Alt+Enter or Escape, found '" + name + "'");
  // Without a window the id stays 0 and the key is still queued, so this command also works in a
  // headless run.
  if (engine_.display() && engine_.display()->window()) e.key.windowID = SDL_GetWindowID(engine_.display()->window());
  if (SDL_PushEvent(&e) < 0) return Fail(std::string("expected the key to be queued, found ") + SDL_GetError());
  Frames(3);
  return {};
}

// Compares exactly, in window points, the same unit that "resize" takes. On a dense display this
// differs from the size in pixels.
ScriptRunner::Outcome ScriptRunner::ExpectWindow(const std::string& size) {
  int w = 0, h = 0;
  if (!ParseSize(size, w, h)) return Fail("expected WIDTHxHEIGHT in window points, found '" + size + "'");
  engine::Display* display = engine_.display();
  if (!display || !display->window()) return Fail("expected a window, found a headless run");
  int foundW = 0, foundH = 0;
  SDL_GetWindowSize(display->window(), &foundW, &foundH);
  if (foundW != w || foundH != h)
    return Fail("expected the window at " + size + ", found it at " + std::to_string(foundW) + "x" + std::to_string(foundH));
  return {};
}

namespace {
// Starts inside out, with left and top huge and right and bottom hugely negative, so the first
// corner folded in sets all four sides: min(1e9, 40) and max(-1e9, 40) are both 40. Y grows
// downwards, so top is the smaller value. Text rounds to whole pixels for messages only; the
// checks use the unrounded sides.
struct ScreenBox {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  std::string Text() const {
    return "(" + std::to_string(std::lround(left)) + ", " + std::to_string(std::lround(top)) + ")-(" +
           std::to_string(std::lround(right)) + ", " + std::to_string(std::lround(bottom)) + ")";
  }
};
constexpr float kLayoutSlack = 1.5f;  // rounding of the layout and of whole-pixel ad positions

// The object's rectangle on the game's screen, in pixels from its top-left corner.
std::optional<ScreenBox> BoxOnScreen(const engine::GameObject& object) {
  const engine::Canvas* canvas = engine::EventSystem::CanvasFor(object);
  if (!canvas) return std::nullopt;
  const engine::Rect r = object.rect().rect();
  ScreenBox box;
  // All four corners are converted and the box grows round them, because under rotation or a
  // negative scale the rectangle's own minimum corner need not end up at the top left. For a
  // rotated object the result is the upright box that encloses it.
  for (const engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.width, r.y},
                                    engine::Vec2{r.x, r.y + r.height}, engine::Vec2{r.x + r.width, r.y + r.height}}) {
    const engine::Vec2 p = canvas->LocalToScreen(object.rect(), corner);
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  }
  return box;
}
}  // namespace

// The object's rectangle, in the window's pixels, lies inside the game's screen and so inside
// the window: nothing of it is cut off or under a bar.
ScriptRunner::Outcome ScriptRunner::ExpectOnScreen(const std::string& name) {
  engine::GameObject* target = player_input::FindShown(name);
  if (!target) return Fail("expected an active object '" + name + "' in the shown frame, found none");
  engine::Display* display = engine_.display();
  const std::optional<ScreenBox> found = BoxOnScreen(*target);
  if (!found || !display) return Fail("expected '" + name + "' on a canvas on a display, found none");
  const SDL_Rect& s = display->screenRect();
  // Used for the message only. The test itself runs in screen coordinates, where the allowed area
  // starts at (0, 0); adding the screen's offset then reports positions in the window, so left 20
  // beside a 100 pixel bar is printed as 120.
  auto inWindow = [&](ScreenBox b) {
    return ScreenBox{b.left + s.x, b.top + s.y, b.right + s.x, b.bottom + s.y};
  };
  // Each side may stick out by the slack: on a screen 800 wide a right edge at 801.5 passes and
  // one at 802 fails.
  if (found->left < -kLayoutSlack || found->top < -kLayoutSlack || found->right > s.w + kLayoutSlack ||
      found->bottom > s.h + kLayoutSlack)
    return Fail("expected '" + name + "' inside the game's screen " +
                inWindow({0, 0, static_cast<float>(s.w), static_cast<float>(s.h)}).Text() + " of the " +
                std::to_string(display->outputWidth()) + "x" + std::to_string(display->outputHeight()) +
                " window, found it at " + inWindow(*found).Text());
  return {};
}

// `within`: the first object's rectangle lies inside the second's; `apart`: the two rectangles
// do not overlap. Either may be on the desktop SDK's overlay (its ads) or in the frame.
ScriptRunner::Outcome ScriptRunner::ExpectPlaced(const std::string& how, const std::string& first,
                                                 const std::string& second) {
  // Both objects must be active and on a canvas. A hidden object is a failure even for "apart", so
  // a check cannot pass just because one of the two is missing.
  engine::GameObject* a = player_input::FindShown(first);
  engine::GameObject* b = player_input::FindShown(second);
  if (!a || !b) return Fail("expected active objects '" + first + "' and '" + second + "', found " + (a ? "no '" + second + "'" : "no '" + first + "'"));
  const std::optional<ScreenBox> boxA = BoxOnScreen(*a), boxB = BoxOnScreen(*b);
  if (!boxA || !boxB) return Fail("expected both on a canvas, found one on none");
  const ScreenBox& p = *boxA;
  const ScreenBox& q = *boxB;
  const std::string where = "'" + first + "' at " + p.Text() + " and '" + second + "' at " + q.Text();
  // The slack works in favour of passing in both modes: "within" lets the first box stick out a
  // little, and "apart" lets the two share a thin strip.
  if (how == "within") {
    if (p.left < q.left - kLayoutSlack || p.top < q.top - kLayoutSlack || p.right > q.right + kLayoutSlack ||
        p.bottom > q.bottom + kLayoutSlack)
      return Fail("expected '" + first + "' inside '" + second + "', found " + where);
  } else if (p.left < q.right - kLayoutSlack && q.left < p.right - kLayoutSlack && p.top < q.bottom - kLayoutSlack &&
             q.top < p.bottom - kLayoutSlack) {
    // Reached when the boxes overlap by more than the slack on both axes. If the first spans 0 to
    // 100 across, a second starting at 99 is still apart (99 is not below 98.5), while one
    // starting at 98 overlaps, provided they also meet vertically.
    return Fail("expected '" + first + "' and '" + second + "' apart, found them overlapping: " + where);
  }
  return {};
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const ScriptLine& line) {
  if (!engine_.SaveScreenshot(line.args[0])) return Fail("expected to write '" + line.args[0] + "', could not");
  return {};
}

// One line of JSON, with the keys in the order they are set here. Before the game is far enough
// along, defaults stand in: an empty frame name, level 0, input true and empty lists. The frame is
// the current one, or the main frame when none is current.
std::string ScriptRunner::State() const {
  nlohmann::ordered_json s;
  FrameManager* frames = FrameManager::Instance();
  const Frame* shown = nullptr;
  if (frames) shown = frames->CurrentFrame() ? static_cast<Frame*>(frames->CurrentFrame()) : frames->MainFrame();
  s["frame"] = shown ? shown->gameObject().name() : "";
  const bool controller = !GameController::IsNull();
  s["level"] = controller ? GameController::Instance()->CurLevel() : 0;
  s["input"] = controller ? GameController::Instance()->isInput : true;
  s["items"] = nlohmann::ordered_json::array();
  // An item is listed only when its slot has data and is active in the hierarchy, the same test
  // ExpectItem uses, so the two agree on what the bar holds.
  if (MenuFrame* bar = MenuFrame::Instance())
    for (const auto& slot : bar->goodsList)
      if (slot && slot->Data() && slot->gameObject().activeInHierarchy())
        s["items"].push_back({{"name", slot->Data()->IconID}, {"count", slot->Data()->Num}});
  s["popups"] = nlohmann::ordered_json::array();
  if (shown)
    for (const Node* node : shown->gameObject().GetComponentsInChildren<Node>(false))
      s["popups"].push_back(node->gameObject().name());
  return s.dump();
}

// A slot counts as holding the item only when it has data and is active; one that FindGoods
// returns without either is treated as empty.
ScriptRunner::Outcome ScriptRunner::ExpectItem(const ScriptLine& line, bool present) {
  const std::string& item = line.args[1];
  MenuFrame* bar = MenuFrame::Instance();
  MenuGoodsItem* slot = bar ? bar->FindGoods(item) : nullptr;
  const bool held = slot && slot->Data() && slot->gameObject().activeInHierarchy();
  if (!present) return held ? Fail("expected no '" + item + "' in the bar, found " + std::to_string(slot->Data()->Num)) : Outcome{};
  if (!held) return Fail("expected '" + item + "' in the bar, found none");
  // The count is compared as text, so it must be written the way to_string prints it: 2 matches
  // "2" but not "02".
  if (line.args.size() == 3 && std::to_string(slot->Data()->Num) != line.args[2])
    return Fail("expected " + line.args[2] + " of '" + item + "' in the bar, found " + std::to_string(slot->Data()->Num));
  return {};
}

// Drags the item's picture out of its slot onto the zone, as a player does. `use` needs the zone
// to take the item; `drop` only says whether it did.
ScriptRunner::Outcome ScriptRunner::Drag(const ScriptLine& line, bool mustTake, std::ostream& out) {
  const std::string& item = line.args[0];
  MenuGoodsItem* slot = SlotOf(item);
  if (!slot) return Fail("expected '" + item + "' in the bar, found none");
  engine::GameObject* zone = nullptr;
  // With one argument the zone comes from the item's own UseTarget list: the first name in list
  // order that is shown now. A zone named in the script is used as it stands, whether or not the
  // item lists it.
  if (line.args.size() == 2) {
    zone = player_input::FindShown(line.args[1]);
  } else {
    for (const std::string& target : slot->Data()->UseTarget)
      if ((zone = player_input::FindShown(target))) break;
  }
  if (!zone) return Fail("expected a zone for '" + item + "' in the shown frame, found none");
  if (!engine::Canvas::Main()) return Fail("expected a canvas, found none");
  // Copied before the drag, because the frames run there may change or remove the zone, and the
  // messages below still need its name.
  const std::string zoneName = zone->name();
  const bool armed = player_input::DragItemOnto(engine_, *slot, *zone);
  // "drop" passes whether the item was taken or refused and prints which. A missing item or zone
  // has already failed above.
  if (!mustTake) {
    out << "drop " << item << " on " << zoneName << ": " << (armed ? "taken" : "refused") << std::endl;
    return {};
  }
  if (!armed) return Fail("expected '" + zoneName + "' to take '" + item + "', found the item not armed over it");
  return {};
}

// `refuse`: the same drag onto something that does not take the item, which goes back to its slot
// with a short shake and the soft "goods_back" sound, and stays in the bar.
ScriptRunner::Outcome ScriptRunner::Refuse(const ScriptLine& line) {
  const std::string& item = line.args[0];
  MenuGoodsItem* slot = SlotOf(item);
  if (!slot) return Fail("expected '" + item + "' in the bar, found none");
  engine::GameObject* place = player_input::FindShown(line.args[1]);
  if (!place) return Fail("expected an active object '" + line.args[1] + "' in the shown frame, found none");
  // Measured before the drag, as the reference for both later positions.
  const engine::Vec3 rest = slot->goods->gameObject().rect().position();
  if (!engine::Canvas::Main()) return Fail("expected a canvas, found none");
  if (player_input::DragItemOnto(engine_, *slot, *place))
    return Fail("expected '" + place->name() + "' to refuse '" + item + "', found it armed");
  // Read right after the drag returns, before any further frame, while the shake should still be
  // under way. Running frames before this line could let the shake end and make a proper refusal
  // look still.
  const engine::Vec3 shaken = slot->goods->gameObject().rect().position();
  AudioManager* audio = AudioManager::Instance();
  engine::GameObject* sound = audio && audio->tempAudioParent ? audio->tempAudioParent->Find("goods_back") : nullptr;
  if (!sound || !sound->GetComponent<engine::AudioSource>() || !sound->GetComponent<engine::AudioSource>()->clip)
    return Fail("expected the soft 'goods_back' sound on the refused drop, found none");
  // 30 frames are half a second, which leaves a margin over the shake.
  Frames(30);  // the shake settles within 0.3 s
  const engine::Vec3 settled = slot->goods->gameObject().rect().position();
  // The shake must show in x and leave y alone. From rest at (10, 5), a picture at (13, 5) passes,
  // while (10, 5) counts as still and (13, 6) as moved the wrong way.
  if (std::abs(shaken.x - rest.x) < 1e-4f || std::abs(shaken.y - rest.y) > 1e-4f)
    return Fail("expected the picture to shake sideways in its slot, found it still");
  if (std::abs(settled.x - rest.x) > 1e-4f || std::abs(settled.y - rest.y) > 1e-4f)
    return Fail("expected the picture back at rest in its slot, found it off by (" + std::to_string(settled.x - rest.x) +
                ", " + std::to_string(settled.y - rest.y) + ")");
  return {};
}

// Returns a slot only when it has both its data and its picture, so Drag can read UseTarget and
// Refuse the picture's position without testing again. Unlike ExpectItem it does not ask whether
// the slot is active.
MenuGoodsItem* ScriptRunner::SlotOf(const std::string& item) const {
  MenuFrame* bar = MenuFrame::Instance();
  MenuGoodsItem* slot = bar ? bar->FindGoods(item) : nullptr;
  return slot && slot->Data() && slot->goods ? slot : nullptr;
}

ScriptRunner::Outcome ScriptRunner::ExpectOver(const std::string& result) {
  OverNode* over = player_input::OverNodeWithButtons();
  // Looks once before running anything, so a pop-up that is already complete costs no wait, then
  // once after each frame until the limit.
  for (int i = 0; !over && i < static_cast<int>(kOverLimitSeconds * kFramesPerSecond); ++i) {
    Frames(1);
    over = player_input::OverNodeWithButtons();
  }
  if (!over) {
    // Asked for only to make the message precise: a pop-up that opened but never got its buttons
    // is told apart from one that never came.
    const OverNode* opened = NodeManager::GetNode<OverNode>();
    return Fail(std::string("expected the level-over pop-up with its buttons within 15 s, found ") +
                (opened ? "it open without its buttons" : "no level-over pop-up"));
  }
  Frames(1);  // draw the buttons, so what is checked is what a screenshot shows
  const std::string found = over->isPass ? "pass" : "fail";
  if (found != result) return Fail("expected the level to end in a " + result + ", found a " + found);
  // The next button has to be shown exactly when the level was passed, so a failed level that
  // offers it is an error too.
  if (over->isPass != Shown(over->nextBtn.get()))
    return Fail(std::string("expected the next button ") + (over->isPass ? "shown" : "hidden") + " after a " + found +
                ", found it " + (over->isPass ? "hidden" : "shown"));
  return {};
}

// Collected means the pop-up shows the collection badge and the level's ending is unlocked.
ScriptRunner::Outcome ScriptRunner::ExpectCollected(bool collected) {
  // Reads the pop-up as it is now and does not wait for it, so a script puts "expect over" before
  // this check.
  const OverNode* over = NodeManager::GetNode<OverNode>();
  if (!over || !over->gameObject().activeInHierarchy())
    return Fail("expected the level-over pop-up to tell, found no level-over pop-up");
  const bool badge = over->collect && over->collect->gameObject().activeInHierarchy();
  // Without a controller the level is 0, and the search below then looks for an entry with that
  // number.
  const int level = GameController::IsNull() ? 0 : GameController::Instance()->CurLevel();
  const CollectData* entry = nullptr;
  for (const CollectData& c : DataManage::Instance().collectList)
    if (c.Level == level) {
      entry = &c;
      break;
    }
  // "notcollected" goes by the badge alone and ignores the entry's lock, so an ending that is
  // already unlocked does not fail it.
  if (!collected)
    return badge ? Fail("expected the ending not to be collected, found the collection badge shown") : Outcome{};
  if (!badge) return Fail("expected the ending to be collected, found the collection badge hidden");
  // The null test comes first, since a level may have no entry in the list.
  if (!entry || entry->IsLock)
    return Fail("expected level " + std::to_string(level) + "'s ending unlocked in the collection, found " +
                (entry ? "it still locked" : "no ending for that level"));
  return {};
}
