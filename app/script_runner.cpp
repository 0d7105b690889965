#include "app/script_runner.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/qz_globals.h"
#include "game/program.h"
#include "platform/encoding.h"
#include "platform/headless.h"

namespace {

struct KeyName {
  const char* name;
  int vk;
};

constexpr KeyName kKeyNames[] = {
    {"BACK", 8},     {"TAB", 9},       {"RETURN", 13}, {"SHIFT", 16},  {"CONTROL", 17}, {"MENU", 18},
    {"PAUSE", 19},   {"ESCAPE", 27},   {"SPACE", 32},  {"PRIOR", 33},  {"NEXT", 34},    {"END", 35},
    {"HOME", 36},    {"LEFT", 37},     {"UP", 38},     {"RIGHT", 39},  {"DOWN", 40},    {"INSERT", 45},
    {"DELETE", 46},
};

// One step of a running script: post a message or let time pass.
struct Action {
  enum Kind { Post, Wait } kind;
  plat::Message message;
  int64_t micros = 0;
};

constexpr int64_t kKeyHoldMicros = 17000;  // longer than one frame interval

bool ParseSeconds(const std::string& s, int64_t& micros) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || !(v >= 0) || v > 1e7) return false;
  micros = static_cast<int64_t>(std::llround(v * 1e6));
  return true;
}

void AppendActions(const ScriptCommand& c, std::deque<Action>& out) {
  if (c.verb == "wait") {
    int64_t us = 0;
    ParseSeconds(c.args[0], us);
    out.push_back({Action::Wait, {}, us});
  } else if (c.verb == "key") {
    uint32_t vk = static_cast<uint32_t>(Script_VirtualKey(c.args[0]));
    out.push_back({Action::Post, {plat::Msg::KeyDown, vk, 0}, 0});
    out.push_back({Action::Wait, {}, kKeyHoldMicros});
    out.push_back({Action::Post, {plat::Msg::KeyUp, vk, 0}, 0});
  } else if (c.verb == "down" || c.verb == "up") {
    uint32_t vk = static_cast<uint32_t>(Script_VirtualKey(c.args[0]));
    out.push_back({Action::Post, {c.verb == "down" ? plat::Msg::KeyDown : plat::Msg::KeyUp, vk, 0}, 0});
  }
}

}  // namespace

int Script_VirtualKey(const std::string& name) {
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  if (name.size() >= 2 && name[0] == 'F') {
    int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12 && name.find_first_not_of("0123456789", 1) == std::string::npos) return 111 + n;
  }
  for (const KeyName& k : kKeyNames)
    if (name == k.name) return k.vk;
  return 0;
}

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
    bool ok = false;
    int64_t us = 0;
    if (c.verb == "wait") ok = c.args.size() == 1 && ParseSeconds(c.args[0], us);
    else if (c.verb == "key" || c.verb == "down" || c.verb == "up")
      ok = c.args.size() == 1 && Script_VirtualKey(c.args[0]) != 0;
    if (!ok) {
      error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
    out.push_back(c);
  }
  return true;
}

int Script_Run(const std::vector<ScriptCommand>& script, std::ostream& log) {
  namespace hl = plat::headless;
  std::deque<Action> actions;
  for (const ScriptCommand& c : script) AppendActions(c, actions);
  int lastScene = 0;
  size_t boxesSeen = 0;
  bool closeSent = false;

  auto report = [&]() {
    if (SceneNumber != lastScene) {
      lastScene = SceneNumber;
      char t[32];
      std::snprintf(t, sizeof t, "%.3f", static_cast<double>(hl::NowMicros()) / 1e6);
      log << "scene " << SceneNumber << " t=" << t << std::endl;
    }
    std::vector<hl::RecordedBox> boxes = hl::Boxes();
    for (; boxesSeen < boxes.size(); ++boxesSeen)
      log << "box " << plat::Cp932ToUtf8(boxes[boxesSeen].caption) << ": "
          << plat::Cp932ToUtf8(boxes[boxesSeen].text) << std::endl;
  };

  hl::SetIdleDriver([&]() {
    report();
    while (!actions.empty()) {
      Action& a = actions.front();
      if (a.kind == Action::Post) {
        plat::PostMessage(a.message);
        actions.pop_front();
        return;
      }
      if (a.micros <= 0) {
        actions.pop_front();
        continue;
      }
      int64_t step = a.micros < 1000 ? a.micros : 1000;
      a.micros -= step;
      hl::AdvanceMicros(step);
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
  int code = WinMain("zv-script", 1);
  report();
  hl::SetIdleDriver(nullptr);
  log << "exit " << code << std::endl;
  return code;
}
