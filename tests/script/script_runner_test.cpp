// zv-script's reader and a scripted run of the real program.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "engine/qz_system.h"
#include "platform/headless.h"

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

TEST(ScriptReader, KeyNamesAreVirtualKeyCodes) {
  struct Case {
    const char* name;
    int vk;
  } cases[] = {{"RETURN", 13}, {"ESCAPE", 27}, {"SPACE", 32}, {"F1", 112}, {"F12", 123},
               {"LEFT", 37},   {"Z", 'Z'},     {"7", '7'},    {"F13", 0},  {"z", 0}};
  for (const Case& c : cases) EXPECT_EQ(Script_VirtualKey(c.name), c.vk) << c.name;
}

TEST(ScriptRun, ReportsScenesAndTheExitCode) {
  plat::headless::ResetAll();
  QuitDone = 0;
  std::istringstream in("wait 1\nkey R\nwait 0.5\nkey T\nwait 0.2\n");
  std::vector<ScriptCommand> script;
  std::string error;
  ASSERT_TRUE(Script_Parse(in, script, error));
  std::ostringstream log;
  EXPECT_EQ(Script_Run(script, log), 0);
  EXPECT_EQ(log.str(), "scene 1 t=0.000\nscene 2 t=1.000\nscene 1 t=1.517\nexit 0\n");
}
