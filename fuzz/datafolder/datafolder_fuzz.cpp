// libFuzzer target: the data-folder settings file. Whatever the file holds,
// the data folder is its first line as the C library reads one (at most 255
// bytes, up to a NUL byte) without the line's end and one closing slash or
// backslash, and the redirected program folder is that folder followed by the
// program folder's own name; an empty line leaves the program folder as it is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/qz_system.h"
#include "platform/headless.h"
#include "scratch_folder.h"

namespace {

// The settings file's name as the reader takes it, relative to the system
// folder; it leads back out into the scratch folder.
const std::string& SettingsName() {
  static const std::string name = ".." + fuzzing::ScratchFolder() + "DATA.INI";
  return name;
}

bool Prepare() {
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(fuzzing::ScratchFolder());
  return true;
}

std::string ExpectedFolder(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), std::min<size_t>(size, 255));
  line = line.substr(0, line.find('\n') == std::string::npos ? line.size() : line.find('\n') + 1);
  line = line.substr(0, line.find('\0'));
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && (line.back() == '/' || line.back() == '\\')) line.pop_back();
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  fuzzing::PutFile("DATA.INI", data, size);
  qzSystem::LoadDataFolder(SettingsName().c_str());
  const std::string program = fuzzing::ScratchFolder();
  const std::string folder = ExpectedFolder(data, size);
  // The scratch folder's own name, with its slash.
  const std::string programName = program.substr(program.rfind('/', program.size() - 2) + 1);
  const std::string redirected = folder.empty() ? program : folder + "/" + programName;
  if (qzSystem::GetAppFolder(1) != redirected) std::abort();
  if (qzSystem::GetAppFolder(0) != program) std::abort();
  return 0;
}
