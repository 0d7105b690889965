// A private folder for fuzz targets whose readers take a file name: each
// input is written to a file there before the reader is called.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

// The folder, made once per process, ending in '/'.
inline const std::string& ScratchFolder() {
  // A plain array: it outlives the static strings the exit handler would
  // otherwise read after their destruction.
  static char name[] = "/tmp/zv-fuzz-XXXXXX";
  static const std::string folder = [] {
    if (!::mkdtemp(name)) std::abort();
    std::atexit([] { std::filesystem::remove_all(name); });
    return std::string(name) + "/";
  }();
  return folder;
}

// Makes the scratch folder the working folder, for readers that open their
// files relative to it.
inline void EnterScratchFolder() {
  if (::chdir(ScratchFolder().c_str()) != 0) std::abort();
}

// Replaces the file `relative` (under the scratch folder) with the bytes.
inline void PutFile(const std::string& relative, const uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen((ScratchFolder() + relative).c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  if (std::fclose(f) != 0) std::abort();
}

}  // namespace fuzzing
