// MIDI music through a small reader of the multimedia command strings the
// engine sends ("open ... alias midi", "play midi notify", "seek midi to start",
// "stop midi", "close midi", "status midi mode"). The end of a song posts
// Msg::MidiNotify with a = 1 to the main window's queue.
#pragma once
#include <cstddef>

namespace plat {

// Returns 0 on success, non-zero on an error; `answer` receives the text
// answer of a status query (may be null).
int MciSendString(const char* command, char* answer, std::size_t answerSize);

}  // namespace plat
