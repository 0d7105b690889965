// The program entry, the main loop's idle pass and the window procedure.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "game/program.h"
#include "platform/headless.h"
#include "platform/headless_display.h"
#include "program_reset.h"

namespace hl = plat::headless;
using plat::Msg;

namespace {

// Runs WinMain with a list of steps, one per empty-queue poll; after the
// steps, time simply passes (1 ms per poll) until a step ends the program.
int RunProgram(std::deque<std::function<void()>> steps, int64_t maxPolls = 200000,
               const char* commandLine = "") {
  // Counts the driver's calls; the lambda captures it and steps by reference, so both must outlive
  // WinMain, and the driver is cleared before this function returns.
  int64_t polls = 0;
  hl::SetIdleDriver([&]() {
    // Past maxPolls the run is forced to end with exit code 99, so a run whose steps never quit
    // fails the exit-code check instead of hanging; with the default 200000 polls at 1 ms each,
    // that is about 200 virtual seconds.
    if (++polls > maxPolls) {
      plat::PostQuitMessage(99);
      return;
    }
    // Each step takes its own poll and returns without moving the clock, so consecutive steps see
    // the same virtual time unless a step advances it itself.
    if (!steps.empty()) {
      // The step is moved out and popped before it runs, so it executes from a local object rather
      // than from a deque slot.
      auto step = std::move(steps.front());
      steps.pop_front();
      step();
      return;
    }
    hl::AdvanceMs(1);
  });
  // WinMain's return value is the exit code the tests check; 99 can only come from the poll limit
  // above.
  int code = WinMain(commandLine, 1);
  // Clearing the driver here matters because it still refers to polls and steps, which die when
  // this function returns.
  hl::SetIdleDriver(nullptr);
  return code;
}

// The high-score file as the game left it in the working directory; "" when
// there is none.
std::string ScoreFileText() {
  // Binary mode keeps the zero padding intact; a missing file gives "", which the tests read as
  // "no file".
  std::ifstream in("SCORE/score.dat", std::ios::binary);
  if (!in) return "";
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Cuts at the first zero byte, so "351750" followed by 249 zeros compares equal to "351750";
  // with no zero, find gives npos and substr keeps everything.
  return bytes.substr(0, bytes.find('\0'));
}

// As the game writes it: the number, then zeros to 255 bytes.
void WriteScoreFile(int score) {
  // Removing the folder first keeps a file from an earlier case from leaking into this one.
  std::filesystem::remove_all("SCORE");
  std::filesystem::create_directories("SCORE");
  std::string bytes = std::to_string(score);
  // For example, 351750 is six characters plus 249 zeros, making 255 bytes; -77 is written as
  // "-77".
  bytes.resize(255, '\0');
  // The temporary stream is flushed and closed at the end of this statement, before WinMain can
  // read the file.
  std::ofstream("SCORE/score.dat", std::ios::binary) << bytes;
}

int CountDispatched(Msg type) {
  int n = 0;
  // The comparison adds 0 or 1, so n counts the dispatched messages of that type since the
  // headless backend was last reset.
  for (const plat::Message& m : hl::DispatchedMessages()) n += m.type == type;
  return n;
}

}  // namespace

class Program : public ::testing::Test {
 protected:
  // The program's state is global, so every test starts from the fresh-start state or it would
  // inherit the previous test's quit and score.
  void SetUp() override { ResetProgramState(); }
};

TEST_F(Program, StartsOnTheTitleAndQuitsOnceOnEsc) {
  // 100 virtual ms pass on the title, then Esc (virtual key 27) arrives on the next poll.
  int code = RunProgram({[] { hl::AdvanceMs(100); },
                         [] { plat::PostMessage({Msg::KeyDown, 27, 0}); }});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(hl::WindowTitle(), "Zor Vadin");
  EXPECT_EQ(QuitDone, 1);
  EXPECT_EQ(ClosingState, 2);
  EXPECT_EQ(CountDispatched(Msg::Close), 1) << "Esc posts exactly one close message";
  EXPECT_EQ(CountDispatched(Msg::Destroy), 1);
  EXPECT_FALSE(hl::InstanceLockHeld());
}

// A close from outside takes the same quit path; a close count of 1 shows the quit does not post a
// second close of its own.
TEST_F(Program, CloseMessageQuitsWithoutASecondClose) {
  int code = RunProgram({[] { plat::PostMessage({Msg::Close, 0, 0}); }});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(QuitDone, 1);
  EXPECT_EQ(CountDispatched(Msg::Close), 1);
}

// Virtual key 27 is Esc.
TEST_F(Program, EscAfterCloseDoesNotQuitTwice) {
  // Quit posts the close message; a later Esc finds the shutdown done.
  int code = RunProgram({[] { plat::PostMessage({Msg::KeyDown, 27, 0}); },
                         [] { plat::PostMessage({Msg::KeyDown, 27, 0}); }});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(CountDispatched(Msg::Close), 1);
}

// Lines up to 255 characters come back unchanged, quotes and spaces included; the 600-character
// line comes back cut to its first 255.
TEST_F(Program, CommandLineQueryReturnsTheEntrysCopy) {
  struct Case {
    std::string line, expected;
  } cases[] = {
      {"", ""},
      {"zorvadin -x \"two words\"", "zorvadin -x \"two words\""},
      {std::string(255, 'a'), std::string(255, 'a')},
      {std::string(600, 'b'), std::string(255, 'b')},
  };
  for (const Case& c : cases) {
    // SetUp runs once for the whole loop, so each case resets the state itself.
    ResetProgramState();
    // c.line lives until the loop iteration ends, so the pointer handed to WinMain stays valid for
    // the whole run.
    RunProgram({[] { plat::PostMessage({Msg::Close, 0, 0}); }}, 200000, c.line.c_str());
    EXPECT_EQ(qzSystem::GetCommandLine(), c.expected) << c.line.size() << " characters";
  }
}

// Every way out keeps the high score: the file is read at start-up, so a
// quit before any game writes back what it held, and a close request from
// the window manager saves as Esc does.
TEST_F(Program, EveryQuitKeepsTheHighScore) {
  struct Case {
    const char* how;
    plat::Message quit;
    int inFile;
    int readAs;   // the high score after the start-up read
    int reached;  // the high score in memory at the quit; 0: none reached
    int expected;
  } cases[] = {
      {"Esc on the title", {Msg::KeyDown, 27, 0}, 351750, 351750, 0, 351750},
      {"close request on the title", {Msg::Close, 0, 0}, 351750, 351750, 0, 351750},
      {"Esc after a new high score", {Msg::KeyDown, 27, 0}, 351750, 351750, 400000, 400000},
      {"close request after a new high score", {Msg::Close, 0, 0}, 351750, 351750, 400000, 400000},
      {"a negative score in the file", {Msg::Close, 0, 0}, -77, 0, 0, 0},
  };
  // The last case shows that -77 in the file is read as 0 and written back as 0.
  for (const Case& c : cases) {
    ResetProgramState();
    WriteScoreFile(c.inFile);
    int seen = 0;
    // The first step runs on the first empty poll, after start-up has read the file, so seen holds
    // the value read; a nonzero reached then raises HiScore in memory, as a new record in play
    // would.
    RunProgram({[&] {
                  seen = HiScore;
                  if (c.reached) HiScore = c.reached;
                },
                [&] { plat::PostMessage(c.quit); }});
    EXPECT_EQ(seen, c.readAs) << c.how << ": the start-up read";
    // The file after the quit holds 400000 when a higher score was reached, and otherwise the
    // value read at start-up.
    EXPECT_EQ(ScoreFileText(), std::to_string(c.expected)) << c.how;
    EXPECT_EQ(CountDispatched(Msg::Close), 1) << c.how;
  }
}

TEST_F(Program, WithoutAScreenOneBoxThenExitCodeZero) {
  WriteScoreFile(351750);
  // With device creation failing, no screen exists; the 5000-poll cap turns a hang into exit code
  // 99, which fails the check for 0.
  hl::FailDisplay(hl::DisplayFault::DeviceCreation);
  EXPECT_EQ(RunProgram({}, 5000), 0) << "the program ends on its own";
  ASSERT_EQ(hl::Boxes().size(), 1u);
  EXPECT_NE(hl::Boxes()[0].text.find("qzDraw::Screen"), std::string::npos);
  EXPECT_EQ(QuitDone, 1);
  EXPECT_FALSE(hl::WindowExists());
  EXPECT_EQ(SceneNumber, 0) << "no scene runs";
  // The file keeps its bytes because nothing was read from it.
  EXPECT_EQ(ScoreFileText(), "351750") << "no score was read, so none is written";
}

// A close from outside while a start-up error box waits, heard at once as
// when the display breaks under the box, comes before the score file is
// read: it writes no score (a new file would hold 0 in place of the start
// value), and an old file stays as it was.
TEST_F(Program, ACloseWhileAStartUpBoxWaitsWritesNoScore) {
  // -1 stands for no file at all; 300 is an existing file that must survive untouched.
  for (int inFile : {-1, 300}) {
    SCOPED_TRACE(inFile);
    ResetProgramState();
    std::filesystem::remove_all("SCORE");
    if (inFile >= 0) WriteScoreFile(inFile);
    // Surface creation fails once, so the first picture load shows a box, and the box driver runs
    // while that box waits.
    hl::FailSurfaceCreation(1);
    int boxesAtClose = 0;
    hl::SetBoxDriver([&] {
      // Only the first waiting box sends the close; later boxes return at once.
      if (boxesAtClose > 0) return;
      boxesAtClose = static_cast<int>(hl::Boxes().size());
      // DispatchMessage hands the close straight to the window procedure without queuing it, so it
      // is handled while the box is still up.
      plat::DispatchMessage({Msg::Close, 0, 0});
    });
    EXPECT_EQ(RunProgram({}, 5000), 0);
    EXPECT_EQ(boxesAtClose, 1) << "the first picture's box waited";
    EXPECT_EQ(ScoreFileText(), inFile >= 0 ? std::to_string(inFile) : "");
  }
}

TEST_F(Program, SecondCopyEndsAtOnceAndRaisesTheFirst) {
  // With another copy running, WinMain returns 0 before creating a window or loading a scene,
  // after one request to raise the other copy.
  hl::SimulateOtherInstance(true);
  EXPECT_EQ(WinMain("", 1), 0);
  EXPECT_EQ(hl::RaiseRequests(), 1);
  EXPECT_FALSE(hl::WindowExists());
  EXPECT_EQ(SceneNumber, 0) << "nothing was loaded";
}

TEST_F(Program, NoWindowEndsWithExitCodeZero) {
  // When window creation fails, the program ends with 0 and shows no box.
  hl::FailWindowCreation(true);
  EXPECT_EQ(WinMain("", 1), 0);
  EXPECT_TRUE(hl::Boxes().empty());
}

TEST_F(Program, InactiveWindowRunsNoFrames) {
  uint32_t lastFrameMsWhenInactive = 0;
  int64_t polls = 0;
  // An ActivateApp message with wParam 0 makes the window inactive (AppActive 0), so no frame may
  // run during the later two-second wait.
  RunProgram({[] { hl::AdvanceMs(50); },
              [] { plat::PostMessage({Msg::ActivateApp, 0, 0}); },
              [&] { lastFrameMsWhenInactive = FrameTimer.lastFrameMs; },
              [&] {
                // Two virtual seconds pass while the loop waits for messages.
                hl::AdvanceMs(2000);
                // Marks that this step ran; the check after the run fails if the program ended
                // before the steps got this far.
                polls = 1;
              },
              [&] {
                EXPECT_EQ(FrameTimer.lastFrameMs, lastFrameMsWhenInactive) << "a frame ran while inactive";
                EXPECT_EQ(AppActive, 0);
                plat::PostMessage({Msg::Close, 0, 0});
              }});
  EXPECT_EQ(polls, 1);
}

// Stage scenes: unlike the menus they do not sleep inside their frame.
class IdlePass : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    // Scene 2 with PreviousScene 0 makes the next frame the scene's first, and AppActive lets
    // passes run frames.
    SceneNumber = 2;
    PreviousScene = 0;
    AppActive = 1;
  }
};

TEST_F(IdlePass, FirstFrameFlagSurvivesPassesWithoutAFrame) {
  ASSERT_FALSE(Game_IdlePass()) << "no frame is due the moment the frame timer starts";
  EXPECT_EQ(SceneFirstFrame, 1) << "the scene's first frame is still to come";
  // 20 ms is longer than one frame at 60 frames a second, about 16.7 ms, so the next pass runs a
  // frame.
  hl::AdvanceMs(20);
  ASSERT_TRUE(Game_IdlePass()) << "a frame is due";
  // Change the scene, then run passes before the next frame is due.
  SceneNumber = 3;
  PreviousScene = 0;
  // Five 1 ms steps stay under the 16.7 ms interval, so no frame runs, and SceneFirstFrame must
  // stay set until one does.
  for (int i = 0; i < 5; ++i) {
    hl::AdvanceMs(1);
    EXPECT_FALSE(Game_IdlePass());
    EXPECT_EQ(SceneFirstFrame, 1) << "pass " << i;
  }
  hl::AdvanceMs(20);
  EXPECT_TRUE(Game_IdlePass());
  EXPECT_EQ(SceneFirstFrame, 0) << "cleared once the new scene's first frame ran";
  EXPECT_EQ(PreviousScene, 3);
}

TEST_F(IdlePass, DoubleClickLastsUntilAFrameRuns) {
  // A double click is cleared by the first pass that runs a frame, after 20 ms.
  Game_WindowProc({Msg::LButtonDblClk, 0, 0});
  hl::AdvanceMs(20);
  Game_IdlePass();
  EXPECT_EQ(LeftDoubleClick, 0);
  Game_WindowProc({Msg::LButtonDblClk, 0, 0});
  // Only 1 to 3 ms have passed since the last frame, so none of these passes runs one.
  for (int i = 0; i < 3; ++i) {
    hl::AdvanceMs(1);
    ASSERT_FALSE(Game_IdlePass());
    EXPECT_EQ(LeftDoubleClick, 1) << "passes without a frame keep it";
  }
  EXPECT_EQ(LeftButtonDown, 0) << "the second press of a double click is no press";
}

TEST_F(IdlePass, SceneNumbersOutsideTheTableRunNothing) {
  // Scenes 0, 13 and -1 run no frame, even with a frame due.
  for (int scene : {0, 13, -1}) {
    SceneNumber = scene;
    PreviousScene = scene;
    hl::AdvanceMs(20);
    EXPECT_FALSE(Game_IdlePass()) << scene;
  }
}

class KeyCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    // SceneNumber equal to PreviousScene means the scene is no longer at its first frame.
    SceneNumber = 5;
    PreviousScene = 5;
  }
  // Key and Release go straight to the window procedure, with no main loop and no frame in
  // between.
  void Key(int vk) { Game_WindowProc({Msg::KeyDown, static_cast<uint32_t>(vk), 0}); }
  void Release(int vk) { Game_WindowProc({Msg::KeyUp, static_cast<uint32_t>(vk), 0}); }
};

TEST_F(KeyCommands, LastKeyFollowsTheKeyPressedLast) {
  Key('A');
  Key('B');
  EXPECT_EQ(LastKey, 'B');
  EXPECT_EQ(PressedKey, 'B');
  Release('A');
  EXPECT_EQ(LastKey, 'B') << "releasing another key keeps it";
  // LastKey drops to 0 only when the last key pressed is released; PressedKey keeps 'B'.
  Release('B');
  EXPECT_EQ(LastKey, 0);
  EXPECT_EQ(PressedKey, 'B');
}

TEST_F(KeyCommands, SystemKeysAreSwallowed) {
  qzSystem::InitInput();
  // Alt (18), F10 (121), 'R' and Esc (27) as system keys all get 0 back and reach nothing: no key
  // is recorded, 'R' changes no scene and Esc does not quit.
  for (int vk : {18, 121, static_cast<int>('R'), 27}) {
    EXPECT_EQ(Game_WindowProc({Msg::SysKeyDown, static_cast<uint32_t>(vk), 0}), 0);
  }
  EXPECT_EQ(LastKey, 0);
  EXPECT_EQ(SceneNumber, 5);
  EXPECT_EQ(QuitDone, 0);
}

TEST_F(KeyCommands, SysKeyModeTwoSwallowsOnlyAlt) {
  // In mode 2 only Alt is swallowed; 'K' as a system key still reaches LastKey.
  qzSystem::SetSysKeyMode(2);
  Game_WindowProc({Msg::SysKeyDown, 18, 0});
  EXPECT_EQ(LastKey, 0);
  Game_WindowProc({Msg::SysKeyDown, 'K', 0});
  EXPECT_EQ(LastKey, 'K');
}

TEST_F(KeyCommands, PauseTogglesOnEveryRepeatButNotAtThePrompt) {
  Key('S');
  EXPECT_EQ(Paused, 1);
  // A third field of 1 marks a repeated press; it toggles the pause back off all the same.
  Game_WindowProc({Msg::KeyDown, 'S', 1});
  EXPECT_EQ(Paused, 0);
  // While the continue prompt shows, 'S' leaves the pause as it was.
  ContinuePrompt = 1;
  Key('S');
  EXPECT_EQ(Paused, 0);
}

TEST_F(KeyCommands, TitleKeyRestoresTheOptions) {
  // The options are set to the opposite of what 'T' restores, so each check below shows a change.
  BackgroundOff = MouseMode = NoDeath = ShipType = 1;
  KeyboardMode = AdditiveEffects = 0;
  // 'T' goes to the title, scene 1, with PreviousScene 0, so the title starts at its first frame.
  Key('T');
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(BackgroundOff, 0);
  EXPECT_EQ(MouseMode, 0);
  EXPECT_EQ(NoDeath, 0);
  EXPECT_EQ(ShipType, 0);
  EXPECT_EQ(KeyboardMode, 1);
  EXPECT_EQ(AdditiveEffects, 1);
}

TEST_F(KeyCommands, KeyCaptureModeKeepsKeysAwayFromTheGame) {
  // While a capture runs, the key and the click land in CapturedKey and CapturedClick and never
  // reach the game; LastKey is still 0 after the capture ends.
  qzSystem::StartKeyCapture();
  Key('R');
  Game_WindowProc({Msg::LButtonDown, 0, 0});
  EXPECT_EQ(CapturedKey, 'R');
  EXPECT_EQ(CapturedClick, 1);
  EXPECT_EQ(LeftButtonDown, 0);
  EXPECT_EQ(SceneNumber, 5);
  qzSystem::EndKeyCapture();
  EXPECT_EQ(LastKey, 0);
}

TEST_F(KeyCommands, MouseMessagesSetTheInputGlobals) {
  Game_WindowProc({Msg::MouseMove, 65535, 300});
  EXPECT_EQ(MouseX, 65535) << "positions are unsigned";
  EXPECT_EQ(MouseY, 300);
  Game_WindowProc({Msg::RButtonDown, 0, 0});
  EXPECT_EQ(RightButtonDown, 1);
  // HeldButton is 2 for the right button and 1 for the left; the latest press wins, and it drops
  // to 0 only when that button is released.
  EXPECT_EQ(HeldButton, 2);
  Game_WindowProc({Msg::LButtonDown, 0, 0});
  EXPECT_EQ(HeldButton, 1);
  EXPECT_EQ(ClickedButton, 1);
  Game_WindowProc({Msg::RButtonUp, 0, 0});
  EXPECT_EQ(HeldButton, 1) << "releasing the other button keeps the held one";
  Game_WindowProc({Msg::LButtonUp, 0, 0});
  EXPECT_EQ(HeldButton, 0);
}

TEST_F(KeyCommands, MoveReadsSignedPositions) {
  ScreenWidth = 800;
  ScreenHeight = 600;
  // Move reads its positions as signed 16-bit values: 65535 becomes -1 and 40000 becomes -25536;
  // PresentRect's right edge is x plus the width, 799.
  Game_WindowProc({Msg::Move, 65535, 40000});
  EXPECT_EQ(WindowX, -1);
  EXPECT_EQ(WindowY, 40000 - 65536);
  EXPECT_EQ(PresentRect.right, -1 + 800);
}

TEST_F(KeyCommands, ScreenSaverIsRefused) {
  // The command carries extra low bits (0x5) and is still refused with 0.
  EXPECT_EQ(Game_WindowProc({Msg::SysCommand, plat::ScreenSaveCommand | 0x5, 0}), 0);
}
