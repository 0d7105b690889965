/*
 * Maps the game's paths onto a case-sensitive POSIX file system. Backslashes become slashes, and
 * each path component that does not exist as spelt is looked up in its folder ignoring case. Reads
 * go through that lookup and are limited to regular files; writes use the converted path as given.
 * The file also finds the executable's folder, which detail::SetExecutableFolderOverride can
 * replace, and keeps the command line as one space-joined string.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/common/files_internal.h"

namespace plat {
namespace {

// Function-local statics, created on first use.
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}
std::string& StoredCommandLine() {
  static std::string line;
  return line;
}

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// Finds `name` in `dir` ignoring case; returns the entry's real name or "".
std::string FindIgnoringCase(const std::string& dir, const std::string& name) {
  // An empty folder means the current one. If several entries differ only in case, the first one
  // readdir returns wins.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

namespace detail {
void SetExecutableFolderOverride(const std::string& folder) { FolderOverride() = folder; }
}  // namespace detail

std::string ExecutableFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  // If the link cannot be read, the current folder is used.
  if (n <= 0) return "./";
  std::string path(buf.data(), static_cast<size_t>(n));
  // The trailing slash is kept, e.g. "/opt/game/run" gives "/opt/game/".
  return path.substr(0, path.rfind('/') + 1);
}

std::string ResolvePath(const std::string& rawPath) {
  std::string path = rawPath;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.empty()) return {};
  // A path that exists exactly as spelt skips the walk below.
  if (Exists(path)) return path;
  // Walk the components, taking each one's real spelling.
  std::string resolved = path[0] == '/' ? "/" : "";
  size_t pos = path[0] == '/' ? 1 : 0;
  // Using <= lets the last component, the one with no slash after it, be handled. Empty parts from
  // doubled or trailing slashes are skipped.
  while (pos <= path.size()) {
    size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    std::string part = path.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    std::string candidate = resolved + part;
    if (!Exists(candidate)) {
      std::string real = FindIgnoringCase(resolved, part);
      // Any component with no match, even ignoring case, fails the whole path.
      if (real.empty()) return {};
      candidate = resolved + real;
    }
    resolved = candidate;
    if (next < path.size()) resolved += '/';
  }
  return resolved;
}

namespace {

// Opens without waiting (a named pipe opened the ordinary way waits in
// open() for a peer that may never come), then refuses every kind of file
// that is not a plain file and hands the rest over as a stream that blocks.
std::FILE* OpenPlainFile(const std::string& path, int flags, const char* mode) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat st;
  int error = 0;
  // The first failure's errno is kept and restored after close, so the caller sees why the open
  // was refused.
  if (::fstat(fd, &st) != 0) error = errno;
  else if (!S_ISREG(st.st_mode)) error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
  std::FILE* f = error == 0 ? ::fdopen(fd, mode) : nullptr;
  if (!f) {
    if (error == 0) error = errno;
    ::close(fd);
    errno = error;
  }
  return f;
}

}  // namespace

std::FILE* OpenRegularFile(const std::string& path) { return OpenPlainFile(path, O_RDONLY, "rb"); }

std::FILE* CreateRegularFile(const std::string& path) {
  return OpenPlainFile(path, O_WRONLY | O_CREAT | O_TRUNC, "wb");
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  // Only read modes are resolved, and they always open as "rb". Other modes create or open the
  // converted path with its given spelling.
  if (mode[0] == 'r') {
    std::string real = ResolvePath(p);
    if (real.empty()) {
      errno = ENOENT;
      return nullptr;
    }
    return OpenRegularFile(real);
  }
  return std::fopen(p.c_str(), mode);
}

// Reads in 64 KiB chunks. The output ends up empty on a read error or when the total would pass
// maxBytes: with a cap of 100000, a 65536-byte chunk fits, but a following 40000 exceeds the 34464
// left. A file of exactly maxBytes fits.
bool ReadFileCapped(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::FILE* f = OpenFile(path, "rb");
  if (!f) return false;
  uint8_t buf[65536];
  std::size_t n;
  bool fits = true;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (n > maxBytes - bytes.size()) {
      fits = false;
      break;
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (!fits || failed) {
    bytes.clear();
    bytes.shrink_to_fit();
    return false;
  }
  return true;
}

void ReportUnreadableFile(const std::string& path) {
  std::fprintf(stderr, "cannot read file: %s\n", path.c_str());
}

// Arguments are joined with single spaces, so an argument that itself holds a space can no longer
// be told apart.
void SetCommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    if (i) line += ' ';
    line += argv[i];
  }
  StoredCommandLine() = line;
}

std::string CommandLine() { return StoredCommandLine(); }

}  // namespace plat
