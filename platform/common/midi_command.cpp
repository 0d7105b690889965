// The reader of the multimedia command strings the engine sends for its
// music. It knows one device type, the sequencer, opened under an alias:
//   open "<file>" type sequencer alias <alias>
//   play <alias> [notify] | seek <alias> to start | stop <alias>
//   close <alias> | status <alias> mode
// Every command answers 0 on success or an error number, as the system's
// reader does; the engine ignores them.
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/common/midi_sequencer.h"

namespace plat {
namespace {

enum CommandError : int {
  Ok = 0,
  UnknownCommand,
  MissingParameter,
  BadParameter,
  UnknownDevice,
  DuplicateAlias,
  FileNotFound,
};

struct OpenDevice {
  bool open = false;
  std::string alias;
};
OpenDevice& Device() {
  static OpenDevice d;
  return d;
}

// Splits on blanks; a double-quoted part is one word without its quotes.
std::vector<std::string> Words(const char* command) {
  std::vector<std::string> words;
  const char* p = command;
  while (*p) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    std::string w;
    if (*p == '"') {
      ++p;
      while (*p && *p != '"') w += *p++;
      if (*p == '"') ++p;
    } else {
      while (*p && *p != ' ' && *p != '\t') w += *p++;
    }
    words.push_back(w);
  }
  return words;
}

bool Same(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

void Answer(char* answer, std::size_t size, const char* text) {
  if (answer == nullptr || size == 0) return;
  std::strncpy(answer, text, size - 1);
  answer[size - 1] = '\0';
}

int Open(const std::vector<std::string>& w) {
  if (w.size() < 2) return MissingParameter;
  std::string alias = w[1];
  for (std::size_t i = 2; i < w.size(); ++i) {
    if (Same(w[i], "type") && i + 1 < w.size()) {
      if (!Same(w[++i], "sequencer")) return UnknownDevice;
    } else if (Same(w[i], "alias") && i + 1 < w.size()) {
      alias = w[++i];
    } else {
      return BadParameter;
    }
  }
  if (Device().open) return DuplicateAlias;
  if (!midi::SequencerOpen(w[1])) return FileNotFound;
  Device() = {true, alias};
  return Ok;
}

}  // namespace

namespace midi {
void ForgetOpenDevice() { Device() = {}; }

int RunCommand(const char* command, char* answer, std::size_t answerSize) {
  Answer(answer, answerSize, "");
  if (command == nullptr) return MissingParameter;
  midi::SequencerCommandSent(command);
  const std::vector<std::string> w = Words(command);
  if (w.empty()) return UnknownCommand;
  if (Same(w[0], "open")) return Open(w);
  if (w.size() < 2) return MissingParameter;
  if (!Device().open || !Same(w[1], Device().alias.c_str())) return UnknownDevice;

  if (Same(w[0], "play")) {
    bool notify = false;
    for (std::size_t i = 2; i < w.size(); ++i) {
      if (!Same(w[i], "notify")) return BadParameter;
      notify = true;
    }
    midi::SequencerPlay(notify);
    return Ok;
  }
  if (Same(w[0], "seek")) {
    if (w.size() != 4 || !Same(w[2], "to") || !Same(w[3], "start")) return BadParameter;
    midi::SequencerSeekStart();
    return Ok;
  }
  if (Same(w[0], "stop")) {
    midi::SequencerStop();
    return Ok;
  }
  if (Same(w[0], "close")) {
    midi::SequencerClose();
    Device() = {};
    return Ok;
  }
  if (Same(w[0], "status")) {
    if (w.size() != 3 || !Same(w[2], "mode")) return BadParameter;
    Answer(answer, answerSize, midi::SequencerPlaying() ? "playing" : "stopped");
    return Ok;
  }
  return UnknownCommand;
}

}  // namespace midi
}  // namespace plat
