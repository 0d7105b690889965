// zv-script: runs the real game on the headless backend with a virtual clock,
// driven by a script read from standard input.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/script_runner.h"
#include "platform/files.h"
#include "platform/headless.h"

int main(int argc, char** argv) {
  plat::SetCommandLine(argc, argv);
  plat::headless::SetCalendarTime(std::time(nullptr));
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      plat::headless::SetCalendarTime(static_cast<std::time_t>(std::strtoll(argv[++i], nullptr, 10)));
    } else {
      std::cerr << "usage: " << argv[0] << " [--seed N] < script\n";
      return 2;
    }
  }
  std::vector<ScriptCommand> script;
  std::string error;
  if (!Script_Parse(std::cin, script, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  return Script_Run(script, std::cout);
}
