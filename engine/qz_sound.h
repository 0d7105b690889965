// Sound side of the engine: sound objects, MIDI music, sound packs and streams.
#pragma once

extern int MidiOpen;

namespace qzSound {
int Release();
void StopMidi();
void OnMidiEnd();
}  // namespace qzSound
