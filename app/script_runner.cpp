/*
 * Turns a parsed script into a queue of actions and plays them through the game's idle hook on the
 * headless backend. Script_Parse checks each command with ValidArguments, and Script_Run then
 * expands it with AppendActions, which can therefore ignore parse results. On each idle pass the
 * driver first reports scene changes and new message boxes, then takes actions from the front of
 * the queue. A post or a scene start ends the pass; shots, status lines and joystick changes run
 * at once; a wait moves the virtual clock by at most 1 ms per pass. Once the queue is empty the
 * driver posts one Close and afterwards only advances the clock until WinMain returns.
 */
#include "app/script_runner.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/qz_globals.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/program.h"
#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/headless_display.h"
#include "platform/headless_input.h"
#include "platform/virtual_keys.h"
#include "player/player_state.h"

namespace {

// Maps a key name as written in scripts to its virtual-key code; Script_VirtualKey looks for an
// exact, case-sensitive match.
struct KeyName {
  const char* name;
  int vk;
};

// Single letters, digits and F1 to F12 are handled in Script_VirtualKey before this table is
// searched.
constexpr KeyName kKeyNames[] = {
    {"BACK", VkBack},     {"TAB", VkTab},         {"RETURN", VkReturn}, {"SHIFT", VkShift},
    {"CONTROL", VkControl}, {"MENU", VkAlt},      {"PAUSE", VkPause},   {"ESCAPE", VkEscape},
    {"SPACE", VkSpace},   {"PRIOR", VkPrior},     {"NEXT", VkNext},     {"END", VkEnd},
    {"HOME", VkHome},     {"LEFT", VkLeft},       {"UP", VkUp},         {"RIGHT", VkRight},
    {"DOWN", VkDown},     {"INSERT", VkInsert},   {"DELETE", VkDelete},
};

// One step of a running script: post a message, let time pass, or move
// joystick 0.
struct Action {
  // Post, Shot, Status, StartScene and Joystick finish within one pass of the idle driver; only
  // Wait can span many passes.
  enum Kind { Post, Wait, Joystick, Shot, Status, StartScene } kind;
  plat::Message message;
  // Length of a Wait in microseconds; it becomes `deadline` the first time the driver reaches the
  // action.
  int64_t micros = 0;
  // A wait ends at a moment of the virtual clock: frames that sleep move the
  // clock too, and that time counts.
  int64_t deadline = -1;
  // Joystick 0's axes and button bits, passed unchanged to SetJoystick.
  uint32_t stickX = 0, stickY = 0, stickButtons = 0;
  std::string path;
  // Used only by StartScene; parsing has already limited scene to 1..12 and difficulty to 0..3.
  uint32_t scene = 0, difficulty = 0;
};

// Each builder starts from a value-initialised Action, so deadline keeps its -1 and unused fields
// are zero.
Action PostAction(const plat::Message& m) {
  Action a{};
  a.kind = Action::Post;
  a.message = m;
  return a;
}
Action WaitAction(int64_t micros) {
  Action a{};
  a.kind = Action::Wait;
  a.micros = micros;
  return a;
}
Action OtherAction(Action::Kind kind) {
  Action a{};
  a.kind = kind;
  return a;
}

// Virtual time between the down and up messages of key and click, and after each step of dblclick.
constexpr int64_t kKeyHoldMicros = 17000;  // longer than one frame interval
constexpr uint32_t kCoordinateMax = 65535;
// Upper bounds for the scene command; ValidArguments checks the scene's lower bound of 1
// separately.
constexpr uint32_t kLastScene = 12;
constexpr uint32_t kHighestDifficulty = 3;

// Reads decimal seconds and rounds to microseconds: "0.5" gives 500000, "1e-7" rounds to 0. It
// rejects empty text, trailing characters, negatives and NaN (the !(v >= 0) test), and anything
// above 1e7 seconds, including "inf", which keeps v * 1e6 inside int64_t.
bool ParseSeconds(const std::string& s, int64_t& micros) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || !(v >= 0) || v > 1e7) return false;
  micros = static_cast<int64_t>(std::llround(v * 1e6));
  return true;
}

// A whole decimal number from 0 to `max`.
bool ParseCount(const std::string& s, uint32_t max, uint32_t& out) {
  // Digits only and at most ten of them, so stoull can neither throw nor overflow. "4294967295"
  // passes with UINT32_MAX as max, while "4294967296" fails the max test; a sign or any other
  // character fails.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 10) return false;
  unsigned long long v = std::stoull(s);
  if (v > max) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

// Checks the argument count and each argument's range per verb with the same parsers AppendActions
// uses; an unknown verb returns false.
bool ValidArguments(const ScriptCommand& c) {
  uint32_t n = 0;
  const size_t count = c.args.size();
  if (c.verb == "wait") {
    int64_t us = 0;
    return count == 1 && ParseSeconds(c.args[0], us);
  }
  if (c.verb == "key" || c.verb == "down" || c.verb == "up")
    return count == 1 && Script_VirtualKey(c.args[0]) != 0;
  if (c.verb == "mouse")
    return count == 2 && ParseCount(c.args[0], kCoordinateMax, n) && ParseCount(c.args[1], kCoordinateMax, n);
  if (c.verb == "click") return count == 1 && (c.args[0] == "left" || c.args[0] == "right");
  if (c.verb == "dblclick") return count == 0;
  // Any single word is accepted as a path; a file that cannot be written shows up only when the
  // shot runs.
  if (c.verb == "shot") return count == 1;
  if (c.verb == "status") return count == 0;
  // n is scratch: after the first ParseCount it holds the scene, so n >= 1 tests the scene before
  // the difficulty overwrites it.
  if (c.verb == "scene")
    return count == 2 && ParseCount(c.args[0], kLastScene, n) && n >= 1 &&
           ParseCount(c.args[1], kHighestDifficulty, n);
  // The buttons word accepts any 32-bit value; only the two axes are bounded by
  // plat::JoystickAxisMax.
  if (c.verb == "joy")
    return count == 3 && ParseCount(c.args[0], plat::JoystickAxisMax, n) &&
           ParseCount(c.args[1], plat::JoystickAxisMax, n) && ParseCount(c.args[2], UINT32_MAX, n);
  return false;
}

// Posts a message with both parameters zero, then a hold; used for mouse buttons, whose messages
// carry no key code.
void PostThenHold(std::deque<Action>& out, plat::Msg type) {
  out.push_back(PostAction({type, 0, 0}));
  out.push_back(WaitAction(kKeyHoldMicros));
}

// Expands one command that ValidArguments has passed: parse results are ignored and args is
// indexed directly, so unchecked input must not reach it. A verb not listed appends nothing.
void AppendActions(const ScriptCommand& c, std::deque<Action>& out) {
  if (c.verb == "wait") {
    int64_t us = 0;
    ParseSeconds(c.args[0], us);
    out.push_back(WaitAction(us));
  } else if (c.verb == "key") {
    uint32_t vk = static_cast<uint32_t>(Script_VirtualKey(c.args[0]));
    out.push_back(PostAction({plat::Msg::KeyDown, vk, 0}));
    out.push_back(WaitAction(kKeyHoldMicros));
    out.push_back(PostAction({plat::Msg::KeyUp, vk, 0}));
  } else if (c.verb == "down" || c.verb == "up") {
    uint32_t vk = static_cast<uint32_t>(Script_VirtualKey(c.args[0]));
    // A single message with no hold, so a key sent with down stays pressed through later commands
    // until its up.
    out.push_back(PostAction({c.verb == "down" ? plat::Msg::KeyDown : plat::Msg::KeyUp, vk, 0}));
  } else if (c.verb == "mouse") {
    uint32_t x = 0, y = 0;
    ParseCount(c.args[0], kCoordinateMax, x);
    ParseCount(c.args[1], kCoordinateMax, y);
    // The coordinates travel in the message's two parameter slots.
    out.push_back(PostAction({plat::Msg::MouseMove, x, y}));
  } else if (c.verb == "click") {
    bool left = c.args[0] == "left";
    PostThenHold(out, left ? plat::Msg::LButtonDown : plat::Msg::RButtonDown);
    out.push_back(PostAction({left ? plat::Msg::LButtonUp : plat::Msg::RButtonUp, 0, 0}));
  } else if (c.verb == "dblclick") {
    // The system turns the second press of a double click into its own
    // message in place of a button-down.
    PostThenHold(out, plat::Msg::LButtonDown);
    // The posted order is down, up, double-click, up, with a hold after each of the first three.
    PostThenHold(out, plat::Msg::LButtonUp);
    PostThenHold(out, plat::Msg::LButtonDblClk);
    out.push_back(PostAction({plat::Msg::LButtonUp, 0, 0}));
  } else if (c.verb == "shot") {
    Action a = OtherAction(Action::Shot);
    a.path = c.args[0];
    out.push_back(a);
  } else if (c.verb == "status") {
    out.push_back(OtherAction(Action::Status));
  } else if (c.verb == "scene") {
    // The values are kept until the driver reaches this action, so the new game starts only after
    // every earlier action has run.
    Action a = OtherAction(Action::StartScene);
    ParseCount(c.args[0], kLastScene, a.scene);
    ParseCount(c.args[1], kHighestDifficulty, a.difficulty);
    out.push_back(a);
  } else if (c.verb == "joy") {
    Action a = OtherAction(Action::Joystick);
    ParseCount(c.args[0], plat::JoystickAxisMax, a.stickX);
    ParseCount(c.args[1], plat::JoystickAxisMax, a.stickY);
    ParseCount(c.args[2], UINT32_MAX, a.stickButtons);
    out.push_back(a);
  }
}

// The virtual clock in seconds with three decimals: 2500000 microseconds prints as "2.500".
std::string ClockText() {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", static_cast<double>(plat::headless::NowMicros()) / 1e6);
  return t;
}

// Reads the game's globals at the moment the Status action runs, between frames.
void PrintStatus(std::ostream& log) {
  log << "status scene " << SceneNumber << " score " << Score << " hiscore " << HiScore << " lives " << Lives
      << " bombs " << BombStock << std::endl;
}

// A new game at `difficulty` set up as the title and the difficulty screen
// set it up, then the change to `scene`: any stage can be started, also
// those that no scene change leads to. The title's first frame is part of
// the way, so the options are the title's whenever the command comes: also
// before the title has shown its first frame, or after the difficulty
// screen's keys changed them.
void StartScene(int scene, int difficulty) {
  NewGame_EnterTitle();
  NewGame_Prepare();
  NewGame_TakeFirstShip();
  NewGame_StartAt(difficulty, scene);
}

}  // namespace

// A single uppercase letter or digit maps to its own character code ("Z" gives 90); lowercase is
// not accepted. "F" followed only by digits 1 to 12 gives VkF1 + n - 1, so "F10" gives VkF1 + 9.
// "F0", "F13" and "F1x" fall through to the table and return 0.
int Script_VirtualKey(const std::string& name) {
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  if (name.size() >= 2 && name[0] == 'F') {
    int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12 && name.find_first_not_of("0123456789", 1) == std::string::npos) return VkF1 + n - 1;
  }
  for (const KeyName& k : kKeyNames)
    if (name == k.name) return k.vk;
  return 0;
}

// Lines are numbered from 1 for the error text, which quotes the line with its comment already cut
// off. Blank and comment-only lines are skipped, and words are split on whitespace. The first bad
// command stops parsing, and commands read before it stay in out.
bool Script_Parse(std::istream& in, std::vector<ScriptCommand>& out, std::string& error) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    ScriptCommand c;
    c.line = number;
    if (!(words >> c.verb)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    if (!ValidArguments(c)) {
      error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
    out.push_back(c);
  }
  return true;
}

// Builds the whole action queue before the game starts, then runs the game through WinMain with
// the idle driver installed.
int Script_Run(const std::vector<ScriptCommand>& script, std::ostream& log) {
  namespace hl = plat::headless;
  std::deque<Action> actions;
  for (const ScriptCommand& c : script) AppendActions(c, actions);
  // Scene last logged; starting at 0, the first nonzero scene is logged as a change.
  int lastScene = 0;
  // Count of recorded boxes already logged; only entries past this index are printed.
  size_t boxesSeen = 0;
  // Close is posted only once; later passes just move the clock while the game shuts down.
  bool closeSent = false;
  // A scene change stores 0 in PreviousScene until the next pass runs the
  // scene's first frame; one that keeps the scene number is a restart.
  bool restartSeen = false;

  // Example: a move from scene 2 to 3 logs "scene 3" and, because PreviousScene is still 0, sets
  // restartSeen so that zero is not also read as a restart. Once PreviousScene turns nonzero the
  // flag clears. A later 0 in PreviousScene with SceneNumber unchanged then logs "restart".
  auto report = [&]() {
    if (SceneNumber != lastScene) {
      lastScene = SceneNumber;
      restartSeen = PreviousScene == 0;
      log << "scene " << SceneNumber << " t=" << ClockText() << std::endl;
    } else if (PreviousScene == 0 && SceneNumber != 0 && !restartSeen) {
      restartSeen = true;
      log << "scene " << SceneNumber << " t=" << ClockText() << " restart" << std::endl;
    }
    if (PreviousScene != 0) restartSeen = false;
    std::vector<hl::RecordedBox> boxes = hl::Boxes();
    for (; boxesSeen < boxes.size(); ++boxesSeen)
      log << "box " << plat::Cp932ToUtf8(boxes[boxesSeen].caption) << ": "
          << plat::Cp932ToUtf8(boxes[boxesSeen].text) << std::endl;
  };

  // Called on each idle pass of the game loop. Every return hands control back to the game, and
  // one pass may use up several instant actions before it returns.
  hl::SetIdleDriver([&]() {
    report();
    while (!actions.empty()) {
      Action& a = actions.front();
      if (a.kind == Action::Post) {
        // Only one message per pass, so the game handles each message before the next is posted.
        plat::PostMessage(a.message);
        actions.pop_front();
        return;
      }
      if (a.kind == Action::Shot) {
        if (!hl::SavePresentedBmp(a.path)) log << "shot failed: " << a.path << std::endl;
        actions.pop_front();
        continue;
      }
      if (a.kind == Action::Status) {
        PrintStatus(log);
        actions.pop_front();
        continue;
      }
      if (a.kind == Action::StartScene) {
        // Parsing limited both values to small ranges, so the casts keep them unchanged.
        StartScene(static_cast<int>(a.scene), static_cast<int>(a.difficulty));
        actions.pop_front();
        // The next pass takes the change over; report it before that.
        report();
        return;
      }
      if (a.kind == Action::Joystick) {
        hl::SetJoystick(0, a.stickX, a.stickY, a.stickButtons);
        actions.pop_front();
        continue;
      }
      // Only a Wait reaches this point. Its deadline is fixed on the first visit, so time that
      // passed before the wait began does not shorten it.
      if (a.deadline < 0) a.deadline = hl::NowMicros() + a.micros;
      int64_t left = a.deadline - hl::NowMicros();
      if (left <= 0) {
        actions.pop_front();
        continue;
      }
      // Steps of at most 1 ms: a 17000-microsecond hold needs at most 17 advancing passes and ends
      // exactly on its deadline. It needs fewer when frames move the clock themselves.
      hl::AdvanceMicros(left < 1000 ? left : 1000);
      return;
    }
    // The script is over: close the window as a user would.
    if (!closeSent) {
      closeSent = true;
      plat::PostMessage({plat::Msg::Close, 0, 0});
      return;
    }
    hl::AdvanceMicros(1000);
  });
  // Blocks until the game exits; every action runs from the idle driver inside this call.
  int code = WinMain("zv-script", 1);
  // One last report catches scene changes and boxes from the final frames.
  report();
  // The driver captures this function's locals by reference, so it is removed before they go out
  // of scope.
  hl::SetIdleDriver(nullptr);
  log << "exit " << code << std::endl;
  return code;
}
