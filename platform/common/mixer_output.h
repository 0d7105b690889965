// The output each backend provides to the shared sound code: the mixer whose
// voices it plays and the lock that guards it against the backend's mixing
// thread.
#pragma once
#include "platform/common/mixer_core.h"

namespace plat::mixer {

// The output's rate: 44.1 kHz stereo, 16-bit.
constexpr uint32_t OutputRate = 44100;

// Opens the output for one more user (the sound device, the music, a system
// sound); false when no output can be opened. ReleaseOutput closes it with
// its last user.
bool AcquireOutput();
void ReleaseOutput();

// Held around every use of OutputMixer() and OutputSynth(). Backends that
// follow a clock bring the output up to date when the lock is taken.
class OutputLock {
 public:
  OutputLock();
  ~OutputLock();
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;
};
Mixer& OutputMixer();

// Opens the sound device on the output. Each backend's CreateSoundDevice
// calls it: defining that entry point in the backend makes the linker take
// the backend's output along with the shared sound code.
bool CreateDevice();

// The sound device's state, for the headless backend's queries.
bool DeviceOpen();
SoundCooperation DeviceCooperation();
WaveFormat PrimaryFormat();

}  // namespace plat::mixer
