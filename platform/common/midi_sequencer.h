// What each backend's sequencer offers the command reader: one song at a
// time, loaded from a file, played from its position, with a notification
// posted when it plays to its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::midi {

// Reads and carries out one command string (see MciSendString). Each
// backend's MciSendString calls it, so that the linker takes the backend's
// sequencer along with the shared reader.
int RunCommand(const char* command, char* answer, std::size_t answerSize);

// Loads the song; false when the file is missing or not a MIDI file.
bool SequencerOpen(const std::string& path);
void SequencerClose();
// Starts from the current position. With `notify`, the natural end of the
// song posts Msg::MidiNotify with a = 1 (once per play).
void SequencerPlay(bool notify);
// Stops where the song is; a pending notification is dropped.
void SequencerStop();
// Back to the start, stopped.
void SequencerSeekStart();
bool SequencerPlaying();

// Backends that synthesize the music into their sound output: PrepareMusic
// starts getting the synthesizer ready when the output opens (it takes a
// moment), RenderMusic adds the playing song into the output's stream under
// the output lock, FinishMusic waits for the preparation when the output
// closes.
void PrepareMusic();
void RenderMusic(float* out, uint32_t frames);
void FinishMusic();

// Called with every command string before it is read.
void SequencerCommandSent(const char* command);

// Drops the command reader's open alias (a backend's reset, after it has
// closed its song).
void ForgetOpenDevice();

}  // namespace plat::midi
