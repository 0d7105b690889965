// The stage tunes: valid Standard MIDI Files that a sequencer can loop.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_files.h"

using namespace assettest;

namespace {

// What ParseTrack gathers from one MTrk chunk: endTick is the sum of every delta time read, and
// openNotesAtEnd adds up note-ons not matched by a note-off on the same channel and key.
struct Track {
  std::uint32_t endTick = 0;
  bool endsWithEndOfTrack = false;
  int openNotesAtEnd = 0;
  int notesOnDrums = 0, notesElsewhere = 0, programChanges = 0;
  std::uint32_t microsPerBeat = 0;  // 0 without a tempo event
};

// format stays −1 and tracks empty when the header does not parse; problem stays empty on success.
struct Song {
  std::string problem;
  int format = -1, division = 0;
  std::vector<Track> tracks;
};

// Reads a MIDI variable-length number, seven bits per byte with the high bit set on every byte but
// the last, and moves at past it; e.g. 81 00 gives 128.
std::uint32_t VariableLength(const std::vector<std::uint8_t>& b, std::size_t& at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t byte = b.at(at++);
    value = (value << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) return value;
  }
  // More than four bytes would exceed the 28 bits the format allows; at() throws as well if the
  // data ends first.
  throw std::runtime_error("variable-length number longer than 4 bytes");
}

Track ParseTrack(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end) {
  Track track;
  std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> open notes
  std::uint8_t status = 0;
  std::uint32_t tick = 0;
  while (at < end) {
    tick += VariableLength(b, at);
    // A data byte (below 0x80) reuses the previous status.
    if (b.at(at) & 0x80) status = b[at++];  // else running status
    if (status == 0xFF) {
      const std::uint8_t type = b.at(at++);
      const std::uint32_t length = VariableLength(b, at);
      // A tempo event holds microseconds per beat in three big-endian bytes, e.g. 07 A1 20 =
      // 500000, 120 beats per minute.
      if (type == 0x51 && length == 3) track.microsPerBeat = Be(b, at, 3);
      at += length;
      if (type == 0x2F) {
        // End-of-track must be the chunk's last event, so the chunk must end right after it.
        track.endsWithEndOfTrack = at == end;
        break;
      }
      continue;
    }
    // System exclusive data is skipped by its length prefix.
    if (status == 0xF0 || status == 0xF7) {
      at += VariableLength(b, at);
      continue;
    }
    const int kind = status & 0xF0, channel = status & 0x0F;
    // Program change and channel pressure carry one data byte; the other channel messages carry
    // two.
    const int data = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    const std::uint8_t key = b.at(at), velocity = data == 2 ? b.at(at + 1) : 0;
    at += data;
    if (kind == 0xC0) ++track.programChanges;
    // A note-on with velocity 0 counts as a note-off.
    if (kind == 0x90 && velocity > 0) {
      ++sounding[{channel, key}];
      // Channel index 9 is channel 10, the General MIDI drum channel.
      ++(channel == 9 ? track.notesOnDrums : track.notesElsewhere);
    } else if (kind == 0x80 || kind == 0x90) {
      --sounding[{channel, key}];
    }
  }
  track.endTick = tick;
  for (const auto& [note, open] : sounding) track.openNotesAtEnd += open;
  return track;
}

Song ParseSong(const std::vector<std::uint8_t>& b) {
  Song song;
  // The header chunk is "MThd" with a length of 6.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be(b, 4, 4) != 6) {
    song.problem = "no MThd header";
    return song;
  }
  song.format = static_cast<int>(Be(b, 8, 2));
  // Format, track count and division are big-endian 16-bit values at offsets 8, 10 and 12.
  const std::uint32_t count = Be(b, 10, 2);
  song.division = static_cast<int>(Be(b, 12, 2));
  std::size_t at = 14;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk") {
      song.problem = "track " + std::to_string(i) + " missing";
      return song;
    }
    // A track chunk is an 8-byte header, "MTrk" and a big-endian length, followed by that many
    // bytes.
    const std::size_t end = at + 8 + Be(b, at + 4, 4);
    if (end > b.size()) {
      song.problem = "track " + std::to_string(i) + " runs past the file";
      return song;
    }
    song.tracks.push_back(ParseTrack(b, at + 8, end));
    at = end;
  }
  // Bytes after the last declared track count as a problem.
  if (at != b.size()) song.problem = "track lengths do not add up to the file size";
  return song;
}

}  // namespace

TEST(MusicFiles, EveryTuneIsALoopableStandardMidiFile) {
  std::set<std::uint32_t> tempos;
  for (const char* file : {"ZVMG1.MID", "ZVMG2.MID", "ZVMG3.MID", "ZVMG4.MID", "ZVMG5.MID", "ZVMG6.MID", "WXBN3.MID",
                           "ZVD.MID"}) {
    SCOPED_TRACE(file);
    const Song song = ParseSong(ReadBytes(BinDir() / "MIDI" / file));
    ASSERT_EQ(song.problem, "");
    EXPECT_TRUE(song.format == 0 || song.format == 1);
    ASSERT_GT(song.division, 0) << "ticks per beat, not SMPTE time";
    ASSERT_FALSE(song.tracks.empty());
    std::uint32_t microsPerBeat = 0;
    int drums = 0, tuned = 0, programs = 0;
    for (const Track& t : song.tracks) {
      EXPECT_TRUE(t.endsWithEndOfTrack) << "every track closes with end-of-track";
      EXPECT_EQ(t.openNotesAtEnd, 0) << "no note left sounding into the loop";
      EXPECT_EQ(t.endTick, song.tracks.front().endTick) << "all tracks end on the same bar line";
      // The tempo of the last track that has one is used for the whole song.
      if (t.microsPerBeat) microsPerBeat = t.microsPerBeat;
      drums += t.notesOnDrums;
      tuned += t.notesElsewhere;
      programs += t.programChanges;
    }
    ASSERT_GT(microsPerBeat, 0u) << "a tempo event";
    EXPECT_GT(drums, 0) << "drums on channel 10";
    EXPECT_GT(tuned, 0);
    EXPECT_GE(programs, 2);
    // Seconds = ticks ÷ ticks per beat × microseconds per beat ÷ 1e6; 7680 ticks at 480 per beat
    // and 500000 µs give 16 beats × 0.5 s = 8 s.
    const double seconds = song.tracks.front().endTick / static_cast<double>(song.division) * microsPerBeat / 1e6;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    tempos.insert(microsPerBeat);
  }
  // Eight distinct tempos across eight tunes means no two share one.
  EXPECT_EQ(tempos.size(), 8u) << "each tune has its own tempo";
}
