// The stand-in sounds leave the mix room: the first stage played with fire
// held through its boss's defeat hardly ever reaches full scale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "engine/qz_globals.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"

namespace {

namespace hl = plat::headless;

TEST(StageHeadroom, FireHeldThroughTheBossReachesFullScaleAlmostNever) {
  hl::ResetAll();
  QuitDone = 0;
  std::istringstream in(
      "wait 1\nkey RETURN\nwait 1\n"
      "key O\n"  // no death, so the ship fires to the end
      "key F1\nwait 1\n"
      "down Z\nwait 125\n");
  std::vector<ScriptCommand> script;
  std::string error;
  ASSERT_TRUE(Script_Parse(in, script, error)) << error;
  std::ostringstream log;
  Script_Run(script, log);
  ASSERT_THAT(log.str(), ::testing::HasSubstr("scene 3 ")) << "the boss was defeated";
  const hl::OutputLevels levels = hl::TakeOutputLevels();
  ASSERT_GT(levels.samples, 44100 * 2 * 100) << "the output was open for the whole stage";
  const double share = static_cast<double>(levels.fullScaleSamples) / static_cast<double>(levels.samples);
  std::printf("full-scale samples: %lld of %lld (%.4f %%), peak %d\n",
              static_cast<long long>(levels.fullScaleSamples), static_cast<long long>(levels.samples),
              100.0 * share, levels.peak);
  EXPECT_LE(share, 0.001);
}

}  // namespace
