// Controls of the headless backend, for tests and zv-script only. The game and
// the engine never include this header.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace plat::headless {

// ---- virtual clock ------------------------------------------------------
// Time starts at 0 µs and moves only when told to (or when the program
// sleeps, or the idle driver below advances it).
int64_t NowMicros();
void AdvanceMicros(int64_t us);
inline void AdvanceMs(int64_t ms) { AdvanceMicros(ms * 1000); }
// Sets the clock to an absolute value; may go backwards (tests of the gate).
void SetNowMicros(int64_t us);
void SetCalendarTime(std::time_t t);

// ---- message queue driver ----------------------------------------------
// Called by PeekMessage whenever the queue is empty: it may post messages,
// advance the clock, or post the quit message. Without a driver an empty queue
// advances the clock by 1 ms, so a running loop always makes progress.
using IdleDriver = std::function<void()>;
void SetIdleDriver(IdleDriver driver);
// PeekMessage calls that found the queue empty even after the driver ran:
// each is one turn of a loop that had nothing to do.
int EmptyPeeks();
// Messages dispatched to the window procedure so far.
std::vector<Message> DispatchedMessages();

// ---- window -------------------------------------------------------------
bool WindowExists();
bool WindowShown();
std::string WindowTitle();
bool CursorVisible();
bool CursorClipped();
bool TextInputEnabled();
void FailWindowCreation(bool fail);

// ---- message boxes ------------------------------------------------------
struct RecordedBox {
  std::string caption;  // CP932 bytes, as given
  std::string text;
  unsigned flags;
};
std::vector<RecordedBox> Boxes();
void ClearBoxes();
// The answer every box returns (default: Ok for Ok boxes, Yes for Yes/No).
void SetBoxAnswer(int answer);
// Called while each box waits, before it answers: what the user or the
// system does meanwhile (a close request, the display's end).
using BoxDriver = std::function<void()>;
void SetBoxDriver(BoxDriver driver);
int BeepCount();

// ---- single instance ----------------------------------------------------
// Pretends that another copy holds the lock.
void SimulateOtherInstance(bool running);
int RaiseRequests();
bool InstanceLockHeld();

// ---- program folder -----------------------------------------------------
void SetExecutableFolder(const std::string& folderWithSlash);

// Puts every control of this header back to its start state.
void ResetAll();

}  // namespace plat::headless

namespace plat::headless {
// Each headless service registers how to return to its start state;
// ResetAll runs them all.
void RegisterReset(void (*reset)());
}  // namespace plat::headless
