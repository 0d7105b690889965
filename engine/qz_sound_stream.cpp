// Streamed sounds: a long pack entry plays from a four-second buffer that a
// per-frame refill keeps filled from the pack, two seconds at a time, going
// on from a loop offset when it loops.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/qz_sound_internal.h"
#include "engine/qz_system.h"
#include "platform/files.h"

namespace qzSound {
namespace {

using detail::ErrorBox;

// Streams shorter than this many whole seconds are loaded whole.
constexpr uint32_t StreamMinSeconds = 5;

// Reads up to `size` bytes at the file position; what the pack does not hold
// (a cut-off file) stays silent.
std::vector<uint8_t> ReadUpTo(std::FILE* f, uint32_t size, uint8_t silence) {
  std::vector<uint8_t> block(size, silence);
  if (size > 0) (void)!std::fread(block.data(), 1, size, f);
  return block;
}

bool EntryHoldsItsData(std::FILE* pack, uint32_t dataSize) {
  const off_t start = ftello(pack);
  const uint64_t end = static_cast<uint64_t>(start) + dataSize;
  return start >= 0 && end <= 0xFFFFFFFFu && detail::SeekInside(pack, static_cast<uint32_t>(end)) &&
         fseeko(pack, start, SEEK_SET) == 0;
}

// Reads `n` bytes of the stream's pack from `from` on and moves its read
// position behind them; the pack is opened for each read, as it may have
// changed since. False after the box of what went wrong.
bool ReadStreamBlock(const char* op, SoundStream& s, uint32_t from, uint32_t n, std::vector<uint8_t>& block) {
  std::FILE* pack = plat::OpenFile(s.packPath, "rb");
  if (!pack) {
    ErrorBox(op, "パックファイル名が指定されていません");
    return false;
  }
  if (!detail::SeekInside(pack, from)) {
    std::fclose(pack);
    ErrorBox(op, "ストリーミング再生できません");
    return false;
  }
  block = ReadUpTo(pack, n, s.silenceByte);
  s.readPos = static_cast<uint32_t>(ftello(pack));
  std::fclose(pack);
  return true;
}

}  // namespace

int LoadStream(const char* name, int loopOffset) {
  static const char* const op = "qzSound::LoadStream";
  if (!SoundReady) return -1;
  if (!SoundReloading && detail::NameTooLong(name)) {
    ErrorBox(op, "ファイル名が長すぎます");
    return -1;
  }
  const int id = detail::TakeLoadId(op);
  if (id < 0) return -1;
  SoundStream s{};
  s.packPath = SoundPackPath;
  std::FILE* pack = plat::OpenFile(s.packPath, "rb");
  if (!pack) {
    plat::ReportUnreadableFile(s.packPath);
    ErrorBox(op, "パックファイル名が指定されていません");
    return -1;
  }
  uint32_t formatSize;
  std::vector<uint8_t> formatBlock;
  plat::WaveFormat format;
  // The entry must hold all the samples it announces: a stream reads them
  // piece by piece long after this check.
  if (!detail::FindPackEntry(pack, detail::PackName(name), s.dataSize, formatSize) ||
      !detail::ReadBlock(pack, formatSize, formatBlock) ||
      !plat::DecodeWaveFormat(formatBlock.data(), formatBlock.size(), format) ||
      !EntryHoldsItsData(pack, s.dataSize)) {
    std::fclose(pack);
    plat::ReportUnreadableFile(s.packPath);
    ErrorBox(op, "WAVEファイルを読み込めません");
    return -1;
  }
  if (format.avgBytesPerSec == 0 || s.dataSize / format.avgBytesPerSec < StreamMinSeconds) {
    std::fclose(pack);
    return LoadPack(name, 1);
  }
  s.bufferBytes = 4 * format.avgBytesPerSec;
  s.halfBytes = s.bufferBytes / 2;
  s.refillMark = 0;
  s.writePos = s.halfBytes;
  s.dataStart = static_cast<uint32_t>(ftello(pack));
  // The loop goes on from a whole sample frame inside the sound.
  s.frameBytes = std::max<uint32_t>(format.blockAlign, 1);
  // Unsigned 8-bit samples are silent at their middle value, not at 0.
  s.silenceByte = format.bitsPerSample == 8 ? 0x80 : 0x00;
  const uint32_t offset = loopOffset < 0 || static_cast<uint32_t>(loopOffset) >= s.dataSize ? 0 : loopOffset;
  s.loopStart = s.dataStart + offset / s.frameBytes * s.frameBytes;
  const std::vector<uint8_t> first = ReadUpTo(pack, s.halfBytes, s.silenceByte);
  s.readPos = static_cast<uint32_t>(ftello(pack));
  std::fclose(pack);
  s.consumed = s.halfBytes;
  s.stopCursor = StreamNoStopCursor;
  s.lastCursor = 0;
  s.silenceCount = 0;

  SoundObject& o = SoundObjectTable[id];
  detail::ReleaseBuffers(o);
  o.mixCount = 1;
  o.echoStep = -1;
  if (!SoundReloading) o.nextMix = 0;
  SoundMix& mix = o.mixes[0];
  mix.buffer = plat::CreateSoundBuffer(format, s.bufferBytes);
  if (mix.buffer == plat::NoSoundBuffer) {
    ErrorBox(op, "サウンドバッファが生成できません");
    return -1;
  }
  plat::WriteSoundBuffer(mix.buffer, 0, first.data(), s.halfBytes);
  detail::SetUpMix(o, mix);
  o.stream = s;
  o.inUse = 1;
  o.fromPack = 1;
  if (!SoundReloading) std::strcpy(o.name, name);
  return id;
}

int ResetStream(int id) {
  SoundObject* o = detail::Object(id);
  if (!o || o->stream.dataSize == 0) return 0;
  SoundStream& s = o->stream;
  std::vector<uint8_t> block;
  if (!ReadStreamBlock("qzSound::ResetStream", s, s.dataStart, s.halfBytes, block)) return 0;
  s.refillMark = 0;
  s.writePos = s.halfBytes;
  s.consumed = s.halfBytes;
  s.stopCursor = StreamNoStopCursor;
  s.lastCursor = 0;
  s.silenceCount = 0;
  plat::WriteSoundBuffer(o->mixes[0].buffer, 0, block.data(), s.halfBytes);
  return 1;
}

namespace {

// A refill is due once the play cursor has left the half that the last
// refill began, as far as a kept cursor lets it tell.
bool RefillDue(const SoundStream& s, uint32_t p) {
  if (s.stopCursor == StreamNoStopCursor) return !(p < s.refillMark && p >= s.lastCursor);
  if (s.refillMark < s.stopCursor) return s.refillMark <= p && p < s.stopCursor;
  return p >= s.refillMark;
}

// How much of the entry the next refill reads: two seconds, the rest at the
// end, and the last stretch in two equal reads (whole sample frames).
uint32_t NextReadSize(const SoundStream& s) {
  const uint32_t left = s.dataSize - s.consumed;
  if (s.halfBytes > left) return left;
  if (left - s.halfBytes < s.halfBytes) return left / 2 / s.frameBytes * s.frameBytes;
  return s.halfBytes;
}

}  // namespace

int Streaming() {
  if (!SoundReady) return 0;
  for (int id = 0; id < SoundObjectCount; ++id) {
    SoundObject& o = SoundObjectTable[id];
    SoundStream& s = o.stream;
    const plat::SoundBuffer buffer = o.mixes[0].buffer;
    if (!o.inUse || s.dataSize == 0 || !plat::SoundBufferPlaying(buffer)) continue;
    const uint32_t p = plat::SoundBufferPosition(buffer);
    if (!RefillDue(s, p)) continue;
    s.lastCursor = p;
    if (s.silenceCount > 0 && --s.silenceCount == 0) {
      Stop(id, -1);
      continue;
    }
    const uint32_t n = NextReadSize(s);
    std::vector<uint8_t> block;
    if (!ReadStreamBlock("qzSound::Streaming", s, s.readPos, n, block)) return 0;
    s.consumed += n;
    if (s.consumed >= s.dataSize) {
      s.readPos = s.loopStart;
      s.consumed = s.loopStart - s.dataStart;
      if (o.looping == 0) s.silenceCount = 2;
    }
    if (s.silenceCount == 1) std::fill(block.begin(), block.end(), s.silenceByte);
    plat::WriteSoundBuffer(buffer, s.writePos, block.data(), n);
    s.stopCursor = s.writePos < s.refillMark ? p : StreamNoStopCursor;
    s.refillMark = s.writePos;
    s.writePos += n;
    if (s.writePos >= s.bufferBytes) s.writePos -= s.bufferBytes;
  }
  return 1;
}

}  // namespace qzSound
