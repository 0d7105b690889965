// Files beside the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// Folder of the program file, ending in '/'.
std::string ExecutableFolder();
// Opens exactly `path` for reading, without ever waiting. Anything but a
// regular file is refused, with errno EISDIR for a folder and EINVAL for the
// rest (a named pipe, a device). Every reader of a file from outside the
// program opens it through here.
std::FILE* OpenRegularFile(const std::string& path);
// Creates or empties a file for writing in the same way: a named pipe or
// another kind of file in its place is refused at once, with errno EINVAL.
std::FILE* CreateRegularFile(const std::string& path);
// Opens a file, for reading through OpenRegularFile. When the exact path does
// not exist, each path component is looked up ignoring case (asset folders
// copied from other systems differ in case). Backslashes in `path` are taken
// as separators.
std::FILE* OpenFile(const std::string& path, const char* mode);
// Reads a file whole through OpenFile. False when it cannot be opened or
// holds more than `maxBytes`: the read stops there, so an endless device or a
// huge file costs no more memory than the cap.
bool ReadFileCapped(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& bytes);
// The path that OpenFile would open for reading, or "" when there is none.
std::string ResolvePath(const std::string& path);
// Names a file that could not be read (or, for a song, not played) on
// standard error, for whoever started the program; a box, where there is
// one, keeps its own text.
void ReportUnreadableFile(const std::string& path);
// The process command line as one text.
std::string CommandLine();
void SetCommandLine(int argc, char** argv);

}  // namespace plat
