// Runs the real game on the headless backend from a script of commands.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

// Parses one command per line; '#' starts a comment. Commands: wait S,
// key NAME, down NAME, up NAME, mouse X Y, click left|right, dblclick,
// joy X Y BUTTONS (joystick 0: axes 0..65535, button n as bit n-1; the first
// joy plugs it in), shot PATH, status, and scene N D (a new game at
// difficulty D, 0 to 3, started at scene N, 1 to 12). Returns false and an
// error text for an unknown command or bad arguments.
bool Script_Parse(std::istream& in, std::vector<ScriptCommand>& out, std::string& error);
// The Windows virtual-key code of a key name without its prefix ("RETURN",
// "F1", "Z"), or 0.
int Script_VirtualKey(const std::string& name);
// Runs the program under the script; prints scene changes (a scene that
// restarts into itself as "scene N t=T restart"), boxes, the status lines
// and the exit code to `log`. Returns the program's exit code.
int Script_Run(const std::vector<ScriptCommand>& script, std::ostream& log);
