// MIDI music through the multimedia command strings, under the alias "midi".
// No answer of the commands is examined: a missing file plays nothing.
#include <string>

#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "platform/midi.h"

int MidiOpen;
int MidiLoop;
int MidiFinished;

namespace qzSound {
namespace {

void Send(const char* command) { plat::MciSendString(command, nullptr, 0); }

// Starts the open song from its beginning; its end comes back as the
// notification that the window procedure answers with OnMidiEnd.
void PlayFromStart() {
  Send("seek midi to start");
  Send("play midi notify");
}

}  // namespace

int InitMidi() {
  MidiOpen = 0;
  MidiFinished = 0;
  MidiLoop = 1;
  return 1;
}

void PlayMidi(const char* name, int loop) {
  // Built to any length: a deep program folder must not cut the path.
  const std::string open = std::string("open \"") + qzSystem::GetAppFolder(0) + name + "\" type sequencer alias midi";
  if (MidiOpen == 1) StopMidi();
  Send(open.c_str());
  PlayFromStart();
  MidiOpen = 1;
  MidiFinished = 0;
  MidiLoop = loop;
}

void OnMidiEnd() {
  if (MidiLoop == 1) PlayFromStart();
  else StopMidi();
  MidiFinished = 1;
}

void StopMidi() {
  if (MidiOpen != 1) return;
  CloseMidi();
  MidiOpen = 0;
}

void CloseMidi() {
  Send("stop midi");
  Send("close midi");
}

void EndMidiLoop() { MidiLoop = 0; }

}  // namespace qzSound
