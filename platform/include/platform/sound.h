// The sound device: a device with its cooperation level and primary buffer,
// secondary buffers that hold PCM sound and are mixed by our own software
// mixer (volume and pan in hundredths of a decibel, playback frequency in Hz,
// play cursor in bytes), and the RIFF WAVE reading the engine's loaders use.
//
// Without a device every buffer operation does nothing and every query
// answers "none", so callers never need to test first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// ---- wave formats --------------------------------------------------------

// The fields of a wave format block, in the order files and packs store them.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;  // bytes that follow the 18-byte block
};
constexpr uint16_t WaveFormatPcm = 1;
// A format block without extra bytes.
constexpr uint32_t WaveFormatBlockBytes = 18;

// Reads the fields of a format block of `size` bytes (at least 16; a block of
// 16 bytes has no extra-size field). Returns false when it is shorter.
bool DecodeWaveFormat(const uint8_t* block, std::size_t size, WaveFormat& out);
// The 18-byte block of a format (extra bytes are the caller's).
std::vector<uint8_t> EncodeWaveFormat(const WaveFormat& format);

// What a RIFF WAVE file holds: its format block (18 bytes plus the extra bytes
// the file declares) and the bytes of its "data" chunk.
struct WaveFileContent {
  std::vector<uint8_t> format;
  std::vector<uint8_t> data;
};
// Parses a whole file image. Any format tag is accepted here (a device that
// cannot play it refuses the buffer); structural faults (no RIFF/WAVE form, no
// "fmt " of 16 bytes or more, no "data" chunk, chunks running past the end)
// give false and an empty `out`.
bool ParseWaveFile(const uint8_t* bytes, std::size_t size, WaveFileContent& out);
// The largest WAVE file read: far above any sound effect (a minute of CD
// sound is 10 MiB), low enough that a path to an endless device fails at once.
constexpr std::size_t MaxWaveFileBytes = std::size_t{64} << 20;
// Reads and parses a file (OpenFile's lookup rules); false for a file larger
// than MaxWaveFileBytes.
bool ReadWaveFile(const std::string& path, WaveFileContent& out);

// ---- device --------------------------------------------------------------

// Opens the sound output. False when the system has no sound device.
bool CreateSoundDevice();
// How the program shares the device with others; without a device, false.
enum class SoundCooperation { Normal, Priority };
bool SetSoundCooperation(SoundCooperation level);
// The primary buffer is the mixer's output; its format is the device's until
// SetPrimarySoundFormat changes it (refused for formats no device plays:
// not PCM, channels other than 1 or 2, bits other than 8 or 16, a rate
// outside 100 to 100000 Hz, or an inconsistent block size).
bool CreatePrimarySoundBuffer();
bool SetPrimarySoundFormat(const WaveFormat& format);
void ReleasePrimarySoundBuffer();
// Closes the device; every buffer made on it is stopped and released.
void ReleaseSoundDevice();

// ---- secondary buffers ----------------------------------------------------

using SoundBuffer = int;
constexpr SoundBuffer NoSoundBuffer = 0;

// Frequency limits a buffer accepts.
constexpr uint32_t SoundFrequencyMin = 100;
constexpr uint32_t SoundFrequencyMax = 100000;
// Volume and pan limits, in hundredths of a decibel; -10000 is silence.
constexpr int SoundVolumeSilent = -10000;
constexpr int SoundPanLeft = -10000;
constexpr int SoundPanRight = 10000;

// A silent, stopped buffer of `bytes` bytes (zero-filled) for PCM sound of
// `format`; NoSoundBuffer without a device, for a format the device cannot
// play (see SetPrimarySoundFormat), or for a size of 0 or not a whole number
// of sample frames. Its frequency starts at the format's rate, its volume
// and pan at 0.
SoundBuffer CreateSoundBuffer(const WaveFormat& format, uint32_t bytes);
void ReleaseSoundBuffer(SoundBuffer buffer);
// Copies `size` bytes into the buffer from byte `offset` on, going on at the
// buffer's start when the end is reached. False for a bad buffer or a size
// larger than the buffer.
bool WriteSoundBuffer(SoundBuffer buffer, uint32_t offset, const void* data, uint32_t size);
// Starts from the play cursor, once or looping. A buffer played once stops by
// itself at its end, with its cursor back at 0.
bool PlaySoundBuffer(SoundBuffer buffer, bool looping);
void StopSoundBuffer(SoundBuffer buffer);
bool SoundBufferPlaying(SoundBuffer buffer);
// The play cursor in bytes (0 for a bad buffer).
uint32_t SoundBufferPosition(SoundBuffer buffer);
bool SetSoundBufferPosition(SoundBuffer buffer, uint32_t byteOffset);
uint32_t SoundBufferFrequency(SoundBuffer buffer);
bool SetSoundBufferFrequency(SoundBuffer buffer, uint32_t hz);
bool SetSoundBufferVolume(SoundBuffer buffer, int hundredthsDb);
bool SetSoundBufferPan(SoundBuffer buffer, int hundredthsDb);

// Plays a sound file through the system's own output and returns when it has
// played (also while the device above is released). False when the file
// cannot be read or played.
bool PlaySoundFileAndWait(const std::string& path);

}  // namespace plat
