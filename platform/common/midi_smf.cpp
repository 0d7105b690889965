/*
 * Checks that a buffer is a well-formed Standard MIDI File and measures how long it plays.
 * ParseSong checks the header, then walks each MTrk chunk through ReadTrack. ReadTrack steps
 * through the events with a bounds-checked TrackReader, collecting tempo changes and each track's
 * final tick. ParseSong then turns the latest tick into microseconds, either from the time-code
 * rate or by stepping through the tempo changes, capped at MaxSongMicros. ReadSongFile reads the
 * file with a size cap before parsing.
 */
#include "platform/common/midi_smf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace plat::midi {
namespace {

// Numbers in the file are big-endian; callers make sure four or two bytes remain.
uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

struct TempoChange {
  uint64_t tick;
  uint32_t microsPerQuarter;
};

// A cursor over one track's bytes: every read fails instead of going past n_, and pos_ never
// exceeds n_.
class TrackReader {
 public:
  TrackReader(const uint8_t* p, std::size_t n) : p_(p), n_(n) {}
  bool AtEnd() const { return pos_ >= n_; }
  bool Byte(uint8_t& b) {
    if (pos_ >= n_) return false;
    b = p_[pos_++];
    return true;
  }
  // Variable-length quantity: at most four bytes.
  bool Vlq(uint32_t& v) {
    // Seven bits per byte, high bit set means more follow: 0x81 0x00 gives (1 << 7) | 0 = 128. A
    // fourth byte that still has its high bit set is rejected.
    v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(b)) return false;
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool Skip(uint32_t n) {
    // Written as n_ - pos_ so that pos_ + n cannot overflow.
    if (n > n_ - pos_) return false;
    pos_ += n;
    return true;
  }
  const uint8_t* Here() const { return p_ + pos_; }

 private:
  const uint8_t* p_;
  std::size_t n_;
  std::size_t pos_ = 0;
};

// Walks one track; adds its tempo changes and returns the tick of its last
// event in `lastTick`.
bool ReadTrack(const uint8_t* p, std::size_t n, std::vector<TempoChange>& tempos, uint64_t& lastTick) {
  TrackReader r(p, n);
  uint64_t tick = 0;
  uint8_t running = 0;
  bool ended = false;
  while (!r.AtEnd() && !ended) {
    uint32_t delta;
    uint8_t status;
    if (!r.Vlq(delta) || !r.Byte(status)) return false;
    // Deltas add up to the absolute tick of each event.
    tick += delta;
    if (status == 0xFF) {
      uint8_t type;
      uint32_t len;
      if (!r.Byte(type) || !r.Vlq(len)) return false;
      // A tempo meta event carries three bytes of microseconds per quarter note; a tempo of zero
      // is refused.
      if (type == 0x51 && len == 3) {
        const uint8_t* d = r.Here();
        if (!r.Skip(3)) return false;
        const uint32_t mpq = (static_cast<uint32_t>(d[0]) << 16) | (d[1] << 8) | d[2];
        if (mpq == 0) return false;
        tempos.push_back({tick, mpq});
      } else if (!r.Skip(len)) {
        return false;
      }
      // The end-of-track event stops the walk, and any bytes after it are ignored. Meta and sysex
      // events cancel running status, so a bare data byte after them fails.
      ended = type == 0x2F;
      running = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t len;
      if (!r.Vlq(len) || !r.Skip(len)) return false;
      running = 0;
    } else {
      uint8_t first;
      if (status & 0x80) {
        if (status >= 0xF0) return false;  // system messages do not belong in a file
        running = status;
        if (!r.Byte(first)) return false;
      } else {
        // A data byte in place of a status reuses the last channel status (running status).
        if (!running) return false;
        first = status;
      }
      if (first & 0x80) return false;
      const uint8_t kind = running & 0xF0;
      // Program change and channel pressure carry one data byte; the other channel messages carry
      // two.
      if (kind != 0xC0 && kind != 0xD0) {
        uint8_t second;
        if (!r.Byte(second) || (second & 0x80)) return false;
      }
    }
  }
  lastTick = tick;
  return true;
}

}  // namespace

bool ParseSong(const uint8_t* bytes, std::size_t size, SongInfo& out) {
  out = {};
  if (bytes == nullptr || size < 14 || std::memcmp(bytes, "MThd", 4) != 0) return false;
  const uint32_t headerLen = Be32(bytes + 4);
  // size is at least 14 here, so size - 8 cannot wrap.
  if (headerLen < 6 || headerLen > size - 8) return false;
  const int format = Be16(bytes + 8);
  const int declaredTracks = Be16(bytes + 10);
  const uint16_t division = Be16(bytes + 12);
  if (format > 2 || declaredTracks == 0 || division == 0) return false;

  std::vector<TempoChange> tempos;
  uint64_t lastTick = 0;
  int tracks = 0;
  std::size_t pos = 8 + static_cast<std::size_t>(headerLen);
  // Chunks other than MTrk are skipped and not counted. The walk stops after declaredTracks tracks
  // or when no full chunk header is left.
  while (pos + 8 <= size && tracks < declaredTracks) {
    const uint32_t len = Be32(bytes + pos + 4);
    if (len > size - pos - 8) return false;
    if (std::memcmp(bytes + pos, "MTrk", 4) == 0) {
      uint64_t trackEnd = 0;
      if (!ReadTrack(bytes + pos + 8, len, tempos, trackEnd)) return false;
      lastTick = std::max(lastTick, trackEnd);
      ++tracks;
    }
    pos += 8 + static_cast<std::size_t>(len);
  }
  if (tracks == 0) return false;

  double micros = 0;
  if (division & 0x8000) {
    // Time code division: frames per second times ticks per frame.
    const int fps = -static_cast<int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if (fps <= 0 || ticksPerFrame == 0) return false;
    micros = static_cast<double>(lastTick) * 1e6 / (fps * ticksPerFrame);
  } else {
    // Merges the tempo changes of all tracks by tick; the stable sort keeps a track's own order
    // when ticks are equal.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    uint64_t tick = 0;
    uint32_t mpq = 500000;  // 120 beats a minute until a tempo event says otherwise
    for (const TempoChange& t : tempos) {
      // Changes at or after the last event do not lengthen the song. With division 480, lastTick
      // 1920 and one change at 960 to 250000: 960 × 500000 / 480 = 1 s, plus 960 × 250000 / 480 =
      // 0.5 s, so 1.5 s in all.
      if (t.tick >= lastTick) break;
      micros += static_cast<double>(t.tick - tick) * mpq / division;
      tick = t.tick;
      mpq = t.microsPerQuarter;
    }
    micros += static_cast<double>(lastTick - tick) * mpq / division;
  }
  out.format = format;
  out.tracks = tracks;
  // Tick counts and tempos are bounded, so the double is finite; only its
  // conversion needs the bound.
  out.lengthMicros = micros < static_cast<double>(MaxSongMicros) ? static_cast<int64_t>(micros) : MaxSongMicros;
  return true;
}

bool ReadSongFile(const std::string& path, std::vector<uint8_t>& bytes, SongInfo& out) {
  // Cleared first, so a failed read leaves out empty.
  out = {};
  if (!ReadFileCapped(path, MaxSongFileBytes, bytes)) return false;
  return ParseSong(bytes.data(), bytes.size(), out);
}

}  // namespace plat::midi
