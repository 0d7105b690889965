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

// The folder, made once per process, ending in '/'. It lies in memory where
// the system offers a folder there: a disk's file system may flush a file
// rewritten in place on every close, which makes each run take milliseconds.
inline const std::string& ScratchFolder() {
  // Plain arrays: they outlive the static strings the exit handler would
  // otherwise read after their destruction.
  static char inMemory[] = "/dev/shm/zv-fuzz-XXXXXX";
  static char onDisk[] = "/tmp/zv-fuzz-XXXXXX";
  static char* name = nullptr;
  static const std::string folder = [] {
    name = ::mkdtemp(inMemory) ? inMemory : ::mkdtemp(onDisk);
    if (!name) std::abort();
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
