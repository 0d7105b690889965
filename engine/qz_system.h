// System operations of the engine: frame gate, wait timers, start-up, the
// error box, shutdown and small system utilities.
#pragma once
#include <cstdint>

#include "engine/qz_globals.h"

struct FrameTimerState {
  int counterAvailable;
  int useTimeGetTime;
  int limiterOn;
  int64_t counterFrequency;
  int64_t ticksPerFrame;
  int64_t lastFrameTick;
  int64_t latestTick;
  uint64_t rate;
  uint32_t lastFrameMs;
};
extern FrameTimerState FrameTimer;
extern float FrameDelta;
extern uint32_t LastFrameTime;
constexpr int WaitTimerCount = 11;
constexpr uint32_t WaitTimerUnarmed = 999999999u;
extern uint32_t WaitTimers[WaitTimerCount + 1];  // numbered 1 to 11; [0] unused
extern double TwoPi;
extern uint32_t OverlayDeadline;

// Sets up the frame gate before main runs and gives the timer resolution back
// at exit.
class EngineClockObject {
 public:
  EngineClockObject();
  ~EngineClockObject();
};
extern EngineClockObject EngineClock;

namespace qzSystem {

// Frame timer and wait timers.
int SetFrameRate(int rate);
void SetFrameLimiter(int on);
int WaitFrame();
// How long until WaitFrame next admits a frame, in microseconds (0 when one
// is due now or the gate is open), so that the main loop can sleep that long.
int64_t MicrosToNextFrame();
void ResetFrameTime();
void UpdateFrameDelta();
int SetWait(int number, int milliseconds);
int InitWait(int number);
int IsWaitOver(int number);
void Delay(int milliseconds);
uint32_t TimeGetTime();

// Start-up, errors and shutdown.
void InitGlobals();
int CheckSingleInstance(const char* title);
int InitInput();
void SetActive(int on);
void OnActivate(int reason);
void StartKeyCapture();
void EndKeyCapture();
void SetSysKeyMode(int mode);
void ReleaseCursor();
int Error(const char* operation, const char* message, int code);
void Beep();
int GetErrorFlag();
int QuitOnError();
int Quit();
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// System utilities.
const char* GetAppFolder(int redirect);
void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursorToScreen();
void UnclipCursor();
int IsCursorClipped();
void EnableIme(int on);
int GetColorDepth();
void MessageBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int AskYesNo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void MoveCursor(int x, int y);
void WriteIntFile(const char* name, int value);
int ReadIntFile(const char* name);
void SaveValue(const char* name, int value);
int LoadValue(const char* name);
void LoadDataFolder(const char* name);
int CheckColorDepth(const char* settingsName);
const char* GetCommandLine();
void GetDate(int* year, int* month, int* day, char* weekday);
void GetTime(int* hour, int* minute, int* second);
int GetWindowsVersion();
uint32_t GetFreeMemory();
uint32_t GetDiskFree(char drive);
void CountKey(int virtualKey);
int GetKeyCount();
int IsWindowed();

}  // namespace qzSystem
