// The headless backend's clock, window, queue, boxes and single instance:
// everything a test controls, nothing that touches a device.
#include <deque>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/common/files_internal.h"
#include "platform/common/key_state_internal.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "platform/instance.h"
#include "platform/window.h"

namespace plat {
namespace {

// Every emulated setting and record lives in this one struct, so ResetAll can return the whole
// backend to its start state by assigning a fresh State{}. The clock nowUs counts microseconds,
// which matches PerfFrequency's 1000000 ticks per second.
struct State {
  int64_t nowUs = 0;
  std::time_t calendar = 1000000000;
  bool failWindow = false;
  bool windowExists = false;
  bool windowShown = false;
  std::string title;
  WindowProc proc = nullptr;
  std::deque<Message> queue;
  std::vector<Message> dispatched;
  headless::IdleDriver driver;
  bool cursorVisible = true;
  bool cursorClipped = false;
  bool textInput = true;
  std::vector<headless::RecordedBox> boxes;
  int boxAnswer = 0;
  headless::BoxDriver boxDriver;
  int beeps = 0;
  bool otherInstance = false;
  bool lockHeld = false;
  int raiseRequests = 0;
  int emptyPeeks = 0;
};

// The function-local static is built on its first call, so it is ready even when another file's
// static initializer reaches it first.
State& S() {
  static State s;
  return s;
}
// Every access to the queue takes this lock. ResetAll also holds it while it replaces the whole
// State, so a post from another thread cannot meet a half-reset queue. No other field of State is
// guarded by it.
std::mutex& QueueLock() {
  static std::mutex m;
  return m;
}
// The reset list is kept outside State, so the State{} assignment in ResetAll does not wipe the
// registrations.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> r;
  return r;
}

// Takes the front message under the lock. On an empty queue it returns false and leaves `out`
// untouched.
bool PopQueued(Message& out) {
  std::lock_guard<std::mutex> lock(QueueLock());
  if (S().queue.empty()) return false;
  out = S().queue.front();
  S().queue.pop_front();
  return true;
}

// An empty queue lets time pass: the driver decides how, or 1 ms goes by.
// Sound and music are brought up to the clock first, so that the end of a
// song reaches the queue as it would from the audio thread.
void Idle(int64_t maxUs = 1000) {
  headless::PumpAudio();
  // When a driver is set, it alone decides how far time moves, and maxUs is ignored. Otherwise the
  // clock advances by the smaller of maxUs and 1000.
  if (S().driver) S().driver();
  else S().nowUs += maxUs < 1000 ? maxUs : 1000;
}

bool QueueEmpty() {
  std::lock_guard<std::mutex> lock(QueueLock());
  return S().queue.empty();
}

}  // namespace

// ---- clock ----
int64_t PerfFrequency() { return 1000000; }
int64_t PerfCounter() { return S().nowUs; }
// Truncates to whole milliseconds, and the cast wraps modulo 2^32; for example, 1999 µs reads as
// 1.
uint32_t Milliseconds() { return static_cast<uint32_t>(S().nowUs / 1000); }
uint32_t TimerMinPeriod() { return 1; }
void BeginTimerPeriod(uint32_t) {}
void EndTimerPeriod(uint32_t) {}
// Moves the clock at once, without running the idle driver or pumping audio.
void SleepMs(uint32_t ms) { S().nowUs += static_cast<int64_t>(ms) * 1000; }
std::time_t CalendarTime() { return S().calendar; }
// localtime_r converts using the process's time zone, so the broken-down fields depend on the
// environment.
std::tm LocalTime() {
  std::tm out{};
  std::time_t t = S().calendar;
  localtime_r(&t, &out);
  return out;
}

// ---- window and queue ----
bool CreateMainWindow(const char* titleUtf8, int, int, WindowProc proc) {
  // A forced failure returns before any field changes, so no window or procedure is recorded.
  if (S().failWindow) return false;
  S().windowExists = true;
  S().title = titleUtf8;
  S().proc = proc;
  return true;
}
bool HasMainWindow() { return S().windowExists; }
// ActivateApp goes synchronously to the procedure, not through the queue. With no window, nothing
// is dispatched.
void ShowMainWindow() {
  if (!S().windowExists) return;
  S().windowShown = true;
  DispatchMessage({Msg::ActivateApp, 1, 0});
}
void RaiseMainWindow() {}
// Destroy is dispatched while the window still counts as existing, and the flags are cleared after
// it. The procedure stays set.
void DestroyMainWindow() {
  if (!S().windowExists) return;
  DispatchMessage({Msg::Destroy, 0, 0});
  S().windowExists = false;
  S().windowShown = false;
}
void MinimiseMainWindow() {}

// One idle step happens between the two tries. Only a peek that comes back empty after that step
// is counted. Only messages actually returned pass through NoteKeyMessage.
bool PeekMessage(Message& out) {
  if (!PopQueued(out)) {
    Idle();
    if (!PopQueued(out)) {
      ++S().emptyPeeks;
      return false;
    }
  }
  detail::NoteKeyMessage(out);
  return true;
}

// Without a driver, each turn of this loop moves the clock by 1 ms until something is posted.
void WaitMessage() {
  while (QueueEmpty()) Idle();
}

// Time passes as the driver moves it, until a message or the deadline.
bool WaitMessageFor(int64_t micros) {
  // For example, at 0 µs with 2500 µs given and no driver, Idle advances 1000, 1000 and then 500;
  // the next check sees 2500 ≥ 2500 and returns false.
  const int64_t deadline = S().nowUs + micros;
  while (QueueEmpty()) {
    // The deadline is checked only while the queue is empty, so a message that is already waiting
    // wins. With micros of 0, the call returns false before pumping anything.
    if (S().nowUs >= deadline) return false;
    Idle(deadline - S().nowUs);
  }
  return true;
}

void PostMessage(const Message& m) {
  std::lock_guard<std::mutex> lock(QueueLock());
  S().queue.push_back(m);
}
// The exit code is carried in the first parameter as uint32_t, so a negative code wraps around.
void PostQuitMessage(int exitCode) { PostMessage({Msg::Quit, static_cast<uint32_t>(exitCode), 0}); }
// Every message is recorded, even when no procedure is set, in which case the result is 0.
long DispatchMessage(const Message& m) {
  S().dispatched.push_back(m);
  return S().proc ? S().proc(m) : 0;
}

void ShowCursor(bool show) { S().cursorVisible = show; }
// The rectangle is ignored; only the fact that clipping is on is recorded.
void ClipCursor(int, int, int, int) { S().cursorClipped = true; }
void UnclipCursor() { S().cursorClipped = false; }
void SetCursorPosition(int, int) {}
void EnableTextInput(bool on) { S().textInput = on; }

// ---- boxes ----
int ShowMessageBox(const char* captionCp932, const char* textCp932, unsigned flags) {
  // The box is recorded before the driver runs, so the driver already sees it in Boxes().
  S().boxes.push_back({captionCp932, textCp932, flags});
  if (S().boxDriver) S().boxDriver();
  // A nonzero set answer overrides the default. Otherwise the low four bits pick the answer: flags
  // of BoxYesNo|BoxIconQuestion (0x24) mask to 0x4 and return AnswerYes, while anything else
  // returns AnswerOk.
  if (S().boxAnswer != 0) return S().boxAnswer;
  return (flags & 0xF) == BoxYesNo ? AnswerYes : AnswerOk;
}
void Beep() { ++S().beeps; }

// ---- single instance ----
InstanceLock AcquireInstanceLock(const char*) {
  // A simulated holder refuses the lock and leaves lockHeld as it was.
  if (S().otherInstance) return InstanceLock::HeldElsewhere;
  S().lockHeld = true;
  return InstanceLock::Acquired;
}
void RequestRaiseOfHolder(const char*) { ++S().raiseRequests; }
void ReleaseInstanceLock() { S().lockHeld = false; }

namespace headless {

int64_t NowMicros() { return S().nowUs; }
void AdvanceMicros(int64_t us) { S().nowUs += us; }
void SetNowMicros(int64_t us) { S().nowUs = us; }
void SetCalendarTime(std::time_t t) { S().calendar = t; }
void SetIdleDriver(IdleDriver driver) { S().driver = std::move(driver); }
// Returns a copy, a snapshot that later dispatches do not change.
std::vector<Message> DispatchedMessages() { return S().dispatched; }
bool WindowExists() { return S().windowExists; }
bool WindowShown() { return S().windowShown; }
std::string WindowTitle() { return S().title; }
bool CursorVisible() { return S().cursorVisible; }
bool CursorClipped() { return S().cursorClipped; }
bool TextInputEnabled() { return S().textInput; }
void FailWindowCreation(bool fail) { S().failWindow = fail; }
std::vector<RecordedBox> Boxes() { return S().boxes; }
void ClearBoxes() { S().boxes.clear(); }
void SetBoxAnswer(int answer) { S().boxAnswer = answer; }
void SetBoxDriver(BoxDriver driver) { S().boxDriver = std::move(driver); }
int BeepCount() { return S().beeps; }
void SimulateOtherInstance(bool running) { S().otherInstance = running; }
int RaiseRequests() { return S().raiseRequests; }
int EmptyPeeks() { return S().emptyPeeks; }
bool InstanceLockHeld() { return S().lockHeld; }
void SetExecutableFolder(const std::string& folderWithSlash) {
  detail::SetExecutableFolderOverride(folderWithSlash);
}
void RegisterReset(void (*reset)()) { Resets().push_back(reset); }

void ResetAll() {
  {
    std::lock_guard<std::mutex> lock(QueueLock());
    // This also destroys the idle and box drivers, so any captures they hold are released here.
    S() = State{};
  }
  detail::SetExecutableFolderOverride("");
  detail::ClearKeyState();
  // The registered resets run in the order they were registered, and the list itself survives the
  // reset.
  for (auto reset : Resets()) reset();
}

}  // namespace headless
}  // namespace plat
