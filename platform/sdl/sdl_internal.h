// Shared between the files of the SDL backend only.
#pragma once
#include <SDL.h>

namespace plat::sdl {
// The main window, or null before CreateMainWindow.
SDL_Window* MainSdlWindow();
// Makes sure the SDL subsystems in `flags` are initialised (idempotent).
// Video counts as initialised only with a driver that shows pictures.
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
}  // namespace plat::sdl
