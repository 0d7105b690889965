// Temporary definitions until the display and sound sides land; each side
// removes its entries here when it provides the real operation.
#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "platform/midi.h"

int MidiOpen;

namespace qzDraw {
void FreeFonts() {}
}  // namespace qzDraw

namespace qzSound {
int Release() { return 1; }
void StopMidi() {}
void OnMidiEnd() {}
}  // namespace qzSound

namespace plat {
int MciSendString(const char*, char*, std::size_t) { return 1; }
}  // namespace plat
