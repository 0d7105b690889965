// The sound pack: WAV sounds one after another in one file, each entry its
// sample size, its upper-case name, its format block and its samples.
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/qz_sound_internal.h"
#include "engine/qz_system.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace qzSound {
namespace {

// Names in packs are at most this long; a longer one means a broken pack.
constexpr std::size_t PackNameMax = 127;

// Builds a little-endian value whatever the host order. b[3] is widened first so that shifting it
// by 24 cannot overflow int.
bool ReadU32(std::FILE* f, uint32_t& v) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return true;
}
// Writes the same byte order that ReadU32 reads.
void WriteU32(std::FILE* f, uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

// Reads up to the zero byte. It returns false at end of file, or at a 128th character before the
// terminator: 127 characters followed by a zero still succeed.
bool ReadEntryName(std::FILE* f, std::string& name) {
  name.clear();
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == 0) return true;
    if (name.size() == PackNameMax) return false;
    name += static_cast<char>(c);
  }
  return false;
}

}  // namespace

namespace detail {

// Upper-cases the name used both for storing entries and for finding them, so lookups ignore the
// case of ASCII letters.
std::string PackName(const char* name) {
  // Single-byte letters only: the second byte of a Shift-JIS character is
  // left as it is.
  std::string upper = name;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(upper[i]);
    // The lead byte and its trail byte are skipped together.
    if (plat::IsCp932LeadByte(c)) ++i;
    else if (c >= 'a' && c <= 'z') upper[i] = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Walks entries from the current position, reading data size, name and format size for each. A
// mismatch skips format and samples in one seek. The sum is taken in off_t, so two large sizes do
// not wrap. The first entry with the name wins, so a later duplicate is never found.
bool FindPackEntry(std::FILE* pack, const std::string& upperName, uint32_t& dataSize, uint32_t& formatSize) {
  std::string name;
  while (ReadU32(pack, dataSize) && ReadEntryName(pack, name) && ReadU32(pack, formatSize)) {
    if (name == upperName) return true;
    if (fseeko(pack, static_cast<off_t>(dataSize) + formatSize, SEEK_CUR) != 0) return false;
  }
  return false;
}

// An offset equal to the file size is allowed; it seeks to the end.
bool SeekInside(std::FILE* file, uint32_t offset) {
  if (fseeko(file, 0, SEEK_END) != 0 || ftello(file) < static_cast<off_t>(offset)) return false;
  return fseeko(file, offset, SEEK_SET) == 0;
}

// The read position is restored before reading, so the block comes from where the caller left off.
bool ReadBlock(std::FILE* file, uint32_t size, std::vector<uint8_t>& out) {
  // The size comes from the file: check it against what is left before
  // making room for it.
  const off_t here = ftello(file);
  if (here < 0 || fseeko(file, 0, SEEK_END) != 0) return false;
  const off_t end = ftello(file);
  if (fseeko(file, here, SEEK_SET) != 0 || end - here < static_cast<off_t>(size)) return false;
  out.resize(size);
  return std::fread(out.data(), 1, size, file) == size;
}

}  // namespace detail

using detail::ErrorBox;

// Only stores the path; nothing is opened until a load.
void SetPackFile(const char* name) { SoundPackPath = std::string(qzSystem::GetAppFolder(0)) + name; }

// Each call adds one entry at the end of the pack, creating the file if needed.
void AppendToPack(const char* packName, const char* wavName) {
  const std::string folder = qzSystem::GetAppFolder(0);
  std::vector<uint8_t> format, data;
  uint32_t formatSize, dataSize;
  // An unreadable file would become an entry without a format; leave it out.
  if (ReadWaveFile((folder + wavName).c_str(), format, formatSize, data, dataSize) != 0) return;
  std::FILE* pack = plat::OpenFile(folder + packName, "ab");
  if (!pack) return;
  // Only the part after the last slash or backslash is stored as the entry name.
  const char* base = wavName;
  for (const char* p = wavName; *p; ++p)
    if (*p == '\\' || *p == '/') base = p + 1;
  WriteU32(pack, dataSize);
  std::fwrite(base, 1, std::strlen(base) + 1, pack);
  WriteU32(pack, formatSize);
  std::fwrite(format.data(), 1, format.size(), pack);
  std::fwrite(data.data(), 1, data.size(), pack);
  std::fclose(pack);
}

// Always returns 1: filesystem errors go into ec, and a folder that cannot be listed adds no
// entries.
int BuildPack(const char* packName, const char* folder, int fresh) {
  namespace fs = std::filesystem;
  const std::string app = qzSystem::GetAppFolder(0);
  std::error_code ec;
  // With fresh set the pack is deleted first; otherwise entries are added after the existing ones.
  if (fresh != 0) fs::remove(app + packName, ec);
  const std::string sub = folder;
  std::string dir = app + sub;
  // Backslashes become slashes so that std::filesystem reads the folder path.
  for (char& c : dir)
    if (c == '\\') c = '/';
  for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
    const std::string file = entry.path().filename().string();
    // "*.WAV" as the system matches it: any case.
    if (file.size() < 4 || detail::PackName(file.substr(file.size() - 4).c_str()) != ".WAV") continue;
    // The name is upper-cased, so the stored base name matches what PackName later looks up.
    const std::string name = detail::PackName((sub.empty() ? file : sub + "\\" + file).c_str());
    AppendToPack(packName, name.c_str());
  }
  return 1;
}

int LoadPack(const char* name, int mixes) {
  static const char* const op = "qzSound::LoadPack";
  const int id = detail::BeginWholeLoad(op, name, mixes, "ファイル名が長すぎます");
  if (id < 0) return -1;
  // The pack is searched from its first entry on every load.
  std::FILE* pack = plat::OpenFile(SoundPackPath, "rb");
  if (!pack) {
    plat::ReportUnreadableFile(SoundPackPath);
    ErrorBox(op, "パックファイル名が指定されていません");
    return -1;
  }
  uint32_t dataSize, formatSize;
  std::vector<uint8_t> format, data;
  // The format block and samples are read only after the entry is found. ReadBlock rejects sizes
  // larger than what the file still holds.
  const bool found = detail::FindPackEntry(pack, detail::PackName(name), dataSize, formatSize) &&
                     detail::ReadBlock(pack, formatSize, format) && detail::ReadBlock(pack, dataSize, data);
  std::fclose(pack);
  if (!found) {
    plat::ReportUnreadableFile(SoundPackPath);
    ErrorBox(op, "WAVEファイルを読み込めません");
    return -1;
  }
  return detail::FillObject(id, mixes, format, data, 1, name, op);
}

// Releases every buffer first, because buffers belong to the old format. Buffers are only rebuilt
// by the ReloadAll at the end.
int SelectFormat(int channels, int rate, int bits) {
  if (!SoundReady) return 1;
  for (SoundObject& o : SoundObjectTable)
    if (o.inUse) detail::ReleaseBuffers(o);
  // 8, 11, 22 and 44 are shorthand for the usual rates; any other value is taken as Hz.
  switch (rate) {
    case 8: rate = 8000; break;
    case 11: rate = 11025; break;
    case 22: rate = 22050; break;
    case 44: rate = 44100; break;
    default: break;
  }
  plat::WaveFormat f;
  f.formatTag = plat::WaveFormatPcm;
  f.channels = static_cast<uint16_t>(channels);
  f.samplesPerSec = static_cast<uint32_t>(rate);
  f.bitsPerSample = static_cast<uint16_t>(bits);
  // For example, 2 channels at 16 bits give 4 bytes per frame, and at 44 that is 44100 * 4 =
  // 176400 bytes a second.
  f.blockAlign = static_cast<uint16_t>(channels * (bits / 8));
  f.avgBytesPerSec = f.blockAlign * static_cast<uint32_t>(rate);
  f.extraSize = plat::WaveFormatBlockBytes;
  if (!plat::SetPrimarySoundFormat(f)) {
    ErrorBox("qzSound::SelectFormat", "再生フォーマットを変更できません");
    return 0;
  }
  detail::ReloadAll();
  return 1;
}

}  // namespace qzSound
