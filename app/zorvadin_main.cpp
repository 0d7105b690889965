/*
 * Stores argc and argv with the platform layer and runs WinMain with its command-line text.
 */
#include "game/program.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  plat::SetCommandLine(argc, argv);
  return WinMain(plat::CommandLine().c_str(), 1);
}
