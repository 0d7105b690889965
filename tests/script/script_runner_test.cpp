// zv-script's reader and a scripted run of the real program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "platform/headless.h"
#include "platform/headless_input.h"

namespace {

// A fresh headless program run under the script `text`; its exit code, or
// -1 with the reader's error in `log` when the script cannot be read.
int RunScript(const std::string& text, std::ostream& log) {
  plat::headless::ResetAll();
  QuitDone = 0;
  std::istringstream in(text);
  std::vector<ScriptCommand> script;
  std::string error;
  if (!Script_Parse(in, script, error)) {
    log << error;
    return -1;
  }
  return Script_Run(script, log);
}

}  // namespace

TEST(ScriptReader, ReadsCommandsAndRejectsBadLines) {
  std::istringstream good("# a comment\nwait 1.5\n\nkey RETURN  # trailing comment\ndown LEFT\nup F2\n");
  std::vector<ScriptCommand> script;
  std::string error;
  ASSERT_TRUE(Script_Parse(good, script, error)) << error;
  ASSERT_EQ(script.size(), 4u);
  EXPECT_EQ(script[0].verb, "wait");
  EXPECT_EQ(script[1].args[0], "RETURN");
  for (const char* bad : {"wait", "wait -1", "wait x", "key NOPE", "jump 3", "key A B"}) {
    std::istringstream in(bad);
    std::vector<ScriptCommand> out;
    EXPECT_FALSE(Script_Parse(in, out, error)) << bad;
  }
}

// Scenes 1 to 12, difficulties 0 to 3.
TEST(ScriptReader, ChecksTheStatusAndSceneCommands) {
  struct Case {
    const char* line;
    bool accepted;
  } cases[] = {
      {"status", true},      {"status 1", false},    {"scene 2 1", true},   {"scene 12 3", true},
      {"scene 1 0", true},   {"scene", false},       {"scene 2", false},    {"scene 0 1", false},
      {"scene 13 1", false}, {"scene 2 4", false},   {"scene -2 1", false}, {"scene 2 x", false},
      {"scene 2 1 5", false},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.line);
    std::vector<ScriptCommand> out;
    std::string error;
    EXPECT_EQ(Script_Parse(in, out, error), c.accepted) << c.line;
    EXPECT_EQ(out.size(), c.accepted ? 1u : 0u) << c.line;
  }
}

TEST(ScriptReader, KeyNamesAreVirtualKeyCodes) {
  struct Case {
    const char* name;
    int vk;
  } cases[] = {{"RETURN", 13}, {"ESCAPE", 27}, {"SPACE", 32}, {"F1", 112}, {"F12", 123},
               {"LEFT", 37},   {"Z", 'Z'},     {"7", '7'},    {"F13", 0},  {"z", 0}};
  for (const Case& c : cases) EXPECT_EQ(Script_VirtualKey(c.name), c.vk) << c.name;
}

TEST(ScriptRun, ReportsScenesAndTheExitCode) {
  std::ostringstream log;
  EXPECT_EQ(RunScript("wait 1\nkey R\nwait 0.5\nkey T\nwait 0.2\n", log), 0) << log.str();
  // The key is seen at the first pass after the wait; a menu frame may have
  // slept up to 20 ms past it.
  EXPECT_THAT(log.str(), ::testing::MatchesRegex(
                             "scene 1 t=0\\.000\n"
                             "scene 2 t=1\\.0[0-2][0-9]\n"
                             "scene 1 t=1\\.5[1-4][0-9]\n"
                             "exit 0\n"));
}

TEST(ScriptReader, ReadsTheMouseAndJoystickCommands) {
  std::istringstream good("mouse 400 300\nclick left\nclick right\ndblclick\njoy 0 65535 3\n");
  std::vector<ScriptCommand> script;
  std::string error;
  ASSERT_TRUE(Script_Parse(good, script, error)) << error;
  EXPECT_EQ(script.size(), 5u);
  for (const char* bad : {"mouse 1", "mouse -1 2", "mouse 70000 0", "mouse 1.5 2", "click", "click middle",
                          "dblclick left", "joy 1 2", "joy 65536 0 0", "joy a b c", "joy 1 2 -3"}) {
    std::istringstream in(bad);
    std::vector<ScriptCommand> out;
    EXPECT_FALSE(Script_Parse(in, out, error)) << bad;
  }
}

// The mouse commands reach the window procedure as the system would send
// them; the joystick command plugs joystick 0 in and moves it.
TEST(ScriptRun, DrivesTheMouseAndTheJoystick) {
  namespace hl = plat::headless;
  std::ostringstream log;
  EXPECT_EQ(RunScript("wait 0.2\nmouse 123 456\nclick right\ndblclick\njoy 100 200 0\nwait 0.1\njoy 65535 7 2\n"
                      "wait 0.1\n",
                      log),
            0)
      << log.str();
  EXPECT_EQ(MouseX, 123);
  EXPECT_EQ(MouseY, 456);
  std::vector<plat::Msg> mouse;
  for (const plat::Message& m : hl::DispatchedMessages())
    if (m.type >= plat::Msg::LButtonDown && m.type <= plat::Msg::RButtonDblClk) mouse.push_back(m.type);
  using plat::Msg;
  EXPECT_EQ(mouse, (std::vector<Msg>{Msg::RButtonDown, Msg::RButtonUp, Msg::LButtonDown, Msg::LButtonUp,
                                     Msg::LButtonDblClk, Msg::LButtonUp}));
  plat::JoystickReading stick;
  ASSERT_TRUE(plat::ReadJoystick(0, stick));
  EXPECT_EQ(stick.x, 65535u);
  EXPECT_EQ(stick.y, 7u);
  EXPECT_EQ(stick.buttons, 2u);
  EXPECT_FALSE(plat::ReadJoystick(1, stick));
}

// The scene command leaves the options as the title's first frame and the
// difficulty screen set them, whatever they were before: also when it is
// the first command and the title has not yet shown a frame.
TEST(ScriptRun, TheSceneCommandSetsTheTitlesOptions) {
  struct Case {
    const char* how;
    const char* script;
  } cases[] = {
      {"as the first command", "scene 2 1\nwait 1\n"},
      {"after M on the difficulty screen", "wait 0.5\nkey RETURN\nwait 1\nkey M\nscene 2 1\nwait 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Every option away from its default, as a program run before may have
    // left it.
    KeyboardMode = 0;
    MouseMode = 1;
    AdditiveEffects = 0;
    NoDeath = 1;
    BackgroundOff = 1;
    ShipType = 2;
    std::ostringstream log;
    EXPECT_EQ(RunScript(c.script, log), 0) << log.str();
    EXPECT_EQ(SceneNumber, 2) << log.str();
    EXPECT_EQ(KeyboardMode, 1);
    EXPECT_EQ(MouseMode, 0);
    EXPECT_EQ(AdditiveEffects, 1);
    EXPECT_EQ(NoDeath, 0);
    EXPECT_EQ(BackgroundOff, 0);
    EXPECT_EQ(ShipType, 1) << "the difficulty screen's first ship";
  }
}
