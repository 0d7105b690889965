// Shared between the files of the SDL backend only.
#pragma once
#include <SDL.h>

namespace plat::sdl {
// How long a wait for SDL's events lasts at the most: what other threads and
// signal handlers leave for the main thread (a song's end, a raise request,
// a close request) waits that long at worst. Other threads never wake the
// wait through SDL, which would talk to the X server from their thread.
constexpr int kLongestEventWaitMs = 100;
// The main window, or null before CreateMainWindow.
SDL_Window* MainSdlWindow();
// Makes sure the SDL subsystems in `flags` are initialised (idempotent).
// Video counts as initialised only with a driver that shows pictures. The
// first call takes over the close signals (TakeOverCloseSignals).
bool EnsureSubsystems(Uint32 flags);
// Whether a video driver shows its pictures to anyone: SDL's offscreen and
// dummy drivers do not, unless the user named them (SDL_VIDEODRIVER).
bool ShowsPictures(const char* driver, const char* requested);
// Handles one SDL event that belongs to a service other than the window
// (e.g. joystick devices, audio); returns true if it consumed the event.
using EventHook = bool (*)(const SDL_Event& e);
void AddEventHook(EventHook hook);
// Asks the main thread to raise the window; callable from any thread, it
// wakes a waiting message loop like a posted message.
void PostRaiseRequest();
// Turns an SDL event into the main window's messages, as the queue does.
void TranslateForMainWindow(const SDL_Event& e);
// Ends the program when the connection to the display breaks, once the
// window procedure has had a close request (see CloseForLostDisplay).
// Called once video is up.
void WatchDisplayConnection();
// The display is gone: forgets the window and the screen without a word to
// the display, then hands the window procedure a close request at once, as a
// close from outside would arrive, so that it can keep what it keeps on
// closing.
void CloseForLostDisplay();

// ---- close requests from outside (close_request_sdl.cpp) ----
// Whether the signal is at its default. The game sets only those: a
// disposition the user or the starting program chose (nohup) stays.
bool SignalAtDefault(int signal);
// SIGTERM, SIGINT and SIGHUP become close requests, as the window's close
// does; each left at its default only, so that a signal the user had
// ignored (nohup) stays ignored. Before SDL starts: SDL's own handlers
// would take the first two alone.
void TakeOverCloseSignals();
// Main thread: posts a close message when a signal came since the last call.
void ServeCloseSignals();
// Main thread: the window manager or SDL asked the game to close.
void NoteCloseFromOutside();
// Any thread: true once a close request came from outside. From then on the
// game only closes, and no message box waits for an answer.
bool ClosingFromOutside();
}  // namespace plat::sdl
