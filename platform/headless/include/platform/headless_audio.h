// Sound and music controls of the headless backend, for tests and zv-script.
// The output follows the virtual clock: whenever it is brought up to date,
// the time since the last update is mixed (44.1 kHz stereo, 16-bit) into a
// captured stream, and a song whose end has come posts its notification.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace plat::headless {

// Brings sound and music up to the virtual clock. Every sound and music call
// does this first; a loop that only lets time pass calls it to hear the end
// of a song.
void PumpAudio();
// Lets `ms` milliseconds pass on the virtual clock and returns what the
// output played in them (interleaved left/right samples).
std::vector<int16_t> RenderAudioMs(int64_t ms);
// Everything mixed since the last take (at most the last minute).
std::vector<int16_t> TakeMixedAudio();

// How many output samples (left and right counted apart) were mixed since
// the last take, and how many of them sat at full scale, where a louder mix
// would have been cut off.
struct OutputLevels {
  int64_t samples = 0;
  int64_t fullScaleSamples = 0;
  int peak = 0;  // the loudest sample's size
};
OutputLevels TakeOutputLevels();

// Without a device the sound device cannot be created (default: available).
void SetSoundDeviceAvailable(bool available);
bool SoundDeviceOpen();
SoundCooperation SoundDeviceCooperation();
WaveFormat PrimarySoundFormat();

struct VoiceState {
  bool playing = false;
  bool looping = false;
  uint32_t bytes = 0;
  uint32_t position = 0;  // play cursor in bytes
  uint32_t frequency = 0;
  int volume = 0;
  int pan = 0;
  WaveFormat format;
};
// The state of a buffer; false for a buffer that does not exist.
bool GetVoiceState(SoundBuffer buffer, VoiceState& out);
int PlayingVoices();

// ---- music ----------------------------------------------------------------
// Every command string sent, in order.
std::vector<std::string> MciCommands();
void ClearMciCommands();
// The open song's file, its length and where it is; "" and 0 when none.
std::string MidiSongPath();
int64_t MidiSongLengthMicros();
int64_t MidiPositionMicros();
// End-of-song notifications posted so far.
int MidiNotifiesPosted();

}  // namespace plat::headless
