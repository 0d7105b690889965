// A reader of Standard MIDI Files that checks their structure and measures how
// long the song plays (the time of its last event, following tempo changes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::midi {

// The largest MIDI file read: songs are kilobytes, so this is far above any.
constexpr std::size_t MaxSongFileBytes = std::size_t{8} << 20;
// The longest a song is taken to play: a file may say centuries, and its
// length must stay a sane number of sound frames. Longer songs play this long.
constexpr int64_t MaxSongMicros = int64_t{24} * 3600 * 1000000;

struct SongInfo {
  int format = 0;
  int tracks = 0;
  int64_t lengthMicros = 0;
};

// False for anything that is not a well-formed Standard MIDI File: a missing
// "MThd" header, track chunks that run past the end, events cut off or not
// valid MIDI, a division of 0.
bool ParseSong(const uint8_t* bytes, std::size_t size, SongInfo& out);
// Reads a song file whole (OpenFile's lookup rules) and parses it; false for a
// file larger than MaxSongFileBytes.
bool ReadSongFile(const std::string& path, std::vector<uint8_t>& bytes, SongInfo& out);

}  // namespace plat::midi
