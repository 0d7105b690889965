// The real zv-script program run on scripts, in this test's own working
// directory: what its status lines and the high-score file show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/screen_layout.h"
#include "platform/bmp.h"

namespace {

namespace fs = std::filesystem;

struct Status {
  int scene = -1, score = -1, hiScore = -1, lives = -1, bombs = -1;
};

struct ScriptResult {
  std::string log;
  int exitCode = -1;
  std::vector<Status> statuses;
};

ScriptResult RunZvScript(const std::string& script, const std::string& program = "zv-script") {
  { std::ofstream("run.zvs") << script; }
  ScriptResult r;
  const std::string command = ZV_BIN_DIR "/" + program + " --seed 7 < run.zvs";
  std::FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) r.log.append(buffer, n);
  const int status = ::pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(r.log);
  for (std::string line; std::getline(lines, line);) {
    Status s;
    if (std::sscanf(line.c_str(), "status scene %d score %d hiscore %d lives %d bombs %d", &s.scene, &s.score,
                    &s.hiScore, &s.lives, &s.bombs) == 5)
      r.statuses.push_back(s);
  }
  return r;
}

void WriteScoreFile(const std::string& text) {
  fs::create_directories("SCORE");
  std::ofstream out("SCORE/score.dat", std::ios::binary | std::ios::trunc);
  out << text << std::string(255 - text.size(), '\0');
}

std::string ScoreFileText() {
  std::ifstream in("SCORE/score.dat", std::ios::binary);
  if (!in) return "(none)";
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.substr(0, bytes.find('\0'));
}

// Every scene change the run printed, in order.
std::vector<int> SceneChanges(const std::string& log) {
  std::vector<int> scenes;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    int scene = 0;
    if (std::sscanf(line.c_str(), "scene %d t=", &scene) == 1) scenes.push_back(scene);
  }
  return scenes;
}

// The layout a program draws.
const ScreenLayoutSet& LayoutOf(const std::string& program) {
  return program == "zv-script640" ? kLayout640 : kLayout800;
}
std::string LayoutName(const std::string& program) {
  return program == "zv-script640" ? "Layout640" : "Layout800";
}

struct Box {
  int left, top, width, height;
};

// Where a new game's ship stands until it is steered: its 60x70 picture at
// the start point, centred in the field 80 pixels above the screen's bottom.
Box ShipStart(const ScreenLayoutSet& layout) {
  return {370 + layout.fieldLeft - kLayout800.fieldLeft, 520 + layout.screenHeight - kLayout800.screenHeight, 60,
          70};
}

// Pixels of a picture written by `shot` inside `box` that `lit` accepts;
// -1 when the file cannot be read.
template <typename Lit>
int CountPixels(const std::string& path, Box box, Lit lit) {
  plat::Bitmap b;
  if (!plat::LoadBmpFile(path, b)) return -1;
  int n = 0;
  for (int y = box.top; y < box.top + box.height && y < b.height; ++y)
    for (int x = box.left; x < box.left + box.width && x < b.width; ++x) n += lit(b.At(x, y)) ? 1 : 0;
  return n;
}

int Red(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int Green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(uint32_t c) { return static_cast<int>(c & 0xFF); }

// Anything brighter than the dark sky and its faint stars.
bool Lit(uint32_t c) { return Red(c) > 64 || Green(c) > 64 || Blue(c) > 64; }

// The main shot's cyan beam: bright green and blue with less red.
bool Cyan(uint32_t c) { return Green(c) >= 150 && Blue(c) >= 150 && Red(c) <= 150; }

// From the title to the first stage with the no-death option, fire held.
constexpr const char* kPlayFirstStage =
    "wait 0.5\nkey RETURN\nwait 1\nkey O\nkey F1\nwait 1\ndown Z\n";

}  // namespace

TEST(ZvScriptHighScore, QuittingOnTheTitleKeepsTheFilesScore) {
  struct Case {
    const char* how;
    const char* script;
  } cases[] = {
      {"Esc", "wait 0.5\nstatus\nkey ESCAPE\nwait 0.5\n"},
      {"the window's close request", "wait 0.5\nstatus\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WriteScoreFile("351750");
    const ScriptResult r = RunZvScript(c.script);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.statuses.size(), 1u) << r.log;
    EXPECT_EQ(r.statuses[0].scene, 1);
    EXPECT_EQ(r.statuses[0].hiScore, 351750) << "read at start-up";
    EXPECT_EQ(ScoreFileText(), "351750");
  }
}

// A score reached in a game is the high score; the next new game's reload
// keeps it, although the file holds less, and the close at the end saves it.
TEST(ZvScriptHighScore, AScoreReachedSurvivesTheNextGameAndTheClose) {
  WriteScoreFile("500");
  const ScriptResult r = RunZvScript(std::string(kPlayFirstStage) +
                                     "wait 40\nstatus\nup Z\nkey T\nwait 0.5\nkey RETURN\nwait 1\nstatus\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
  ASSERT_EQ(r.statuses.size(), 2u) << r.log;
  const Status& playing = r.statuses[0];
  const Status& nextGame = r.statuses[1];
  EXPECT_EQ(playing.scene, 2);
  ASSERT_GT(playing.score, 500) << "the shots must outscore the file for this test to mean anything";
  EXPECT_EQ(playing.hiScore, playing.score);
  EXPECT_EQ(nextGame.scene, 11);
  EXPECT_EQ(nextGame.score, 0) << "a new game";
  EXPECT_EQ(nextGame.hiScore, playing.score) << "the reload did not lower it";
  EXPECT_EQ(ScoreFileText(), std::to_string(playing.score));
}

// Every scene that the scene command starts, the three that no scene change
// leads to included, begins as a new game at the file's high score.
TEST(ZvScriptSceneCommand, StartsANewGameAtAnyScene) {
  WriteScoreFile("4321");
  std::string script = "wait 0.5\n";
  const int scenes[] = {2, 3, 4, 5, 6, 7, 8, 9};
  for (int scene : scenes) script += "scene " + std::to_string(scene) + " 1\nwait 1\nstatus\n";
  const ScriptResult r = RunZvScript(script);
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << "the ship picture loads";
  ASSERT_EQ(r.statuses.size(), std::size(scenes)) << r.log;
  for (size_t i = 0; i < std::size(scenes); ++i) {
    SCOPED_TRACE(scenes[i]);
    const Status& s = r.statuses[i];
    EXPECT_EQ(s.scene, scenes[i]);
    EXPECT_EQ(s.lives, 999);
    EXPECT_EQ(s.bombs, 5);
    EXPECT_EQ(s.hiScore, 4321);
    EXPECT_LE(s.score, 500) << "a fresh score, at most what one second of play brings";
  }
}

TEST(ZvScriptSceneChanges, ARestartIntoTheSameSceneIsReported) {
  const ScriptResult r = RunZvScript("wait 0.5\nscene 2 1\nwait 2\nkey R\nwait 1\nscene 2 3\nwait 1\nkey T\nwait 0.5\n"
                                     "key T\nwait 0.5\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_THAT(r.log, ::testing::MatchesRegex("scene 1 t=0\\.000\n"
                                             "scene 2 t=0\\.5[0-9]+\n"
                                             "scene 2 t=2\\.5[0-9]+ restart\n"
                                             "scene 2 t=3\\.5[0-9]+ restart\n"
                                             "scene 1 t=4\\.5[0-9]+\n"
                                             "scene 1 t=5\\.[0-9]+ restart\n"
                                             "exit 0\n"));
}

// Each B spends one bomb once the bomb has run its 48 frames; with the
// stock empty a further B starts nothing.
TEST(ZvScriptBomb, FiveBombsEmptyTheStockAndASixthDoesNothing) {
  std::string script = std::string(kPlayFirstStage) + "wait 0.5\n";
  for (int i = 0; i < 6; ++i) script += "key B\nwait 0.9\nstatus\n";
  const ScriptResult r = RunZvScript(script);
  EXPECT_EQ(r.exitCode, 0) << r.log;
  ASSERT_EQ(r.statuses.size(), 6u) << r.log;
  const int expected[] = {4, 3, 2, 1, 0, 0};
  for (size_t i = 0; i < r.statuses.size(); ++i) {
    EXPECT_EQ(r.statuses[i].scene, 2);
    EXPECT_EQ(r.statuses[i].bombs, expected[i]) << "after bomb key " << i + 1;
  }
}

// The ending returns to the title at once on Space, with the ship still
// flying and firing, or by itself after 77.8 seconds; the next game starts
// from score 0 either way.
TEST(ZvScriptEnding, SpaceOrTheTimeOutReturnToTheTitleAndANewGameFollows) {
  struct Case {
    const char* how;
    const char* wait;  // from the ending's start to the first status
    int sceneAtFirstStatus;
    double leftBefore, leftAfter;  // when the title came back, in seconds
  } cases[] = {
      {"Space 5 s in", "down Z\nwait 5\nstatus\nup Z\nkey SPACE\nwait 1\n", 10, 5.5, 5.6},
      {"the time-out", "wait 77.7\nstatus\nwait 1\n", 10, 78.2, 78.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WriteScoreFile("500");
    const ScriptResult r = RunZvScript(std::string("wait 0.5\nscene 10 1\n") + c.wait +
                                       "status\nkey RETURN\nwait 1\nkey F1\nwait 1\nstatus\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
    ASSERT_EQ(r.statuses.size(), 3u) << r.log;
    EXPECT_EQ(r.statuses[0].scene, c.sceneAtFirstStatus);
    EXPECT_EQ(r.statuses[1].scene, 1);
    EXPECT_EQ(r.statuses[2].scene, 2);
    EXPECT_EQ(r.statuses[2].score, 0);
    EXPECT_EQ(r.statuses[2].lives, 999);
    double left = 0;
    const size_t at = r.log.find("scene 1 t=", r.log.find("scene 10 t="));
    ASSERT_NE(at, std::string::npos) << r.log;
    ASSERT_EQ(std::sscanf(r.log.c_str() + at, "scene 1 t=%lf", &left), 1);
    EXPECT_GT(left, c.leftBefore);
    EXPECT_LT(left, c.leftAfter);
  }
}

// The last stage, entered at the easy and the hard difficulty with fire
// held, runs to its boss's defeat (or the time-out) and hands over to the
// ending, with no message box on the way.
TEST(ZvScriptFinalStage, PlaysToTheEndingAtEitherDifficulty) {
  const ScriptResult r = RunZvScript("wait 0.5\nscene 8 1\ndown Z\nwait 600\nstatus\nscene 8 3\nwait 600\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
  const std::vector<int> scenes = SceneChanges(r.log);
  int handOvers = 0;
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i] != 8) continue;
    ASSERT_LT(i + 1, scenes.size()) << r.log;
    EXPECT_EQ(scenes[i + 1], 10) << r.log;
    handOvers += 1;
  }
  EXPECT_EQ(handOvers, 2) << r.log;
}

// The stage no scene leads to, scene 7, entered at the easy and the hard
// difficulty with fire held: it plays to its boss's defeat (or the time-out),
// hands over to the last stage, then to the ending and the title, with no
// message box on the way.
TEST(ZvScriptSceneSeven, PlaysThroughTheLastStageAndTheEndingToTheTitle) {
  const ScriptResult r = RunZvScript("wait 0.5\nscene 7 1\ndown Z\nwait 430\nscene 7 3\nwait 430\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
  EXPECT_EQ(SceneChanges(r.log), (std::vector<int>{1, 7, 8, 10, 1, 7, 8, 10, 1})) << r.log;
}

// The scene-4 stage, which no scene leads to, entered at the easy and the
// hard difficulty with fire held, in each layout: it hands over to scene 5,
// and play goes on through the later stages and the ending to the title,
// with no message box on the way.
class ZvScriptSceneFour : public ::testing::TestWithParam<const char*> {};

TEST_P(ZvScriptSceneFour, HandsOverThroughTheLaterStagesToTheTitle) {
  const ScriptResult r =
      RunZvScript("wait 0.5\nscene 4 1\ndown Z\nwait 640\nscene 4 3\nwait 640\n", GetParam());
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
  EXPECT_EQ(SceneChanges(r.log), (std::vector<int>{1, 4, 5, 6, 8, 10, 1, 4, 5, 6, 8, 10, 1})) << r.log;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ZvScriptSceneFour, ::testing::Values("zv-script", "zv-script640"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return LayoutName(info.param); });

// The whole game as a player plays it, in each layout at the easy and the
// hard difficulty: from the title through the five stages and the ending
// back to the title, with the no-death option and fire held, and no box.
struct PlayThrough {
  const char* program;
  const char* difficultyKey;
};

class ZvScriptWholeGame : public ::testing::TestWithParam<PlayThrough> {};

TEST_P(ZvScriptWholeGame, RunsFromTheTitleThroughEveryStageAndTheEndingBackToTheTitle) {
  const PlayThrough c = GetParam();
  const ScriptResult r = RunZvScript(
      std::string("wait 0.5\nkey RETURN\nwait 1\nkey O\nkey ") + c.difficultyKey + "\nwait 1\ndown Z\nwait 640\n",
      c.program);
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
  EXPECT_EQ(SceneChanges(r.log), (std::vector<int>{1, 11, 2, 3, 5, 6, 8, 10, 1})) << r.log;
}

INSTANTIATE_TEST_SUITE_P(BothLayoutsBothDifficulties, ZvScriptWholeGame,
                         ::testing::Values(PlayThrough{"zv-script", "F1"}, PlayThrough{"zv-script", "F2"},
                                           PlayThrough{"zv-script640", "F1"}, PlayThrough{"zv-script640", "F2"}),
                         [](const ::testing::TestParamInfo<PlayThrough>& info) {
                           return LayoutName(info.param.program) + info.param.difficultyKey;
                         });

// The stage of scene 9, which no scene leads to, started at the easy and the
// hard difficulty with fire held: its boss falls (or the time-out comes),
// the ending follows and then the title, with no message box on the way.
TEST(ZvScriptSceneNine, HandsOverToTheEndingAndTheTitle) {
  struct Case {
    const char* difficulty;
  } cases[] = {{"1"}, {"3"}};
  for (const Case& c : cases) {
    const ScriptResult r =
        RunZvScript(std::string("wait 0.5\nscene 9 ") + c.difficulty + "\ndown Z\nwait 700\nstatus\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
    const std::vector<int> scenes = SceneChanges(r.log);
    EXPECT_EQ(scenes, (std::vector<int>{1, 9, 10, 1})) << "difficulty " << c.difficulty << "\n" << r.log;
  }
}

// R replays the first stage from the title, either with the buffer a fresh
// program holds or with the path of a game just played and left with T: the
// stage starts as a new game, runs on its replayed path until its boss's
// time-out and hands over to the second stage, with no message box.
class ZvScriptReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(ZvScriptReplay, ReachesTheSecondStage) {
  struct Case {
    const char* how;
    const char* beforeR;
    std::vector<int> scenes;
  } cases[] = {
      {"from a fresh program's title", "wait 0.5\n", {1, 2, 3}},
      {"after a recorded game and T",
       "wait 0.5\nkey RETURN\nwait 1\nkey O\nkey F1\nwait 1\ndown Z\ndown LEFT\nwait 1\nup LEFT\nwait 20\n"
       "up Z\nkey T\nwait 0.5\n",
       {1, 11, 2, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WriteScoreFile("500");
    // The boss times out some 504 seconds into the stage.
    const ScriptResult r =
        RunZvScript(std::string(c.beforeR) + "key R\nwait 0.5\nstatus\nwait 520\nstatus\n", GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
    EXPECT_EQ(SceneChanges(r.log), c.scenes) << r.log;
    ASSERT_EQ(r.statuses.size(), 2u) << r.log;
    const Status& start = r.statuses[0];
    EXPECT_EQ(start.scene, 2);
    EXPECT_EQ(start.score, 0) << "a new game's score";
    EXPECT_EQ(start.lives, 999);
    EXPECT_EQ(start.bombs, 5);
    EXPECT_EQ(r.statuses[1].scene, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ZvScriptReplay, ::testing::Values("zv-script", "zv-script640"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return LayoutName(info.param); });

// B in the ending, between two stretches of held fire, does nothing: the
// ship fires on after it (its cyan beam fills the sky above it again), and
// the stock stays as it was.
class ZvScriptEndingBomb : public ::testing::TestWithParam<const char*> {};

TEST_P(ZvScriptEndingBomb, BLeavesTheFireOnAndTheStockFull) {
  const std::string program = GetParam();
  const ScriptResult r = RunZvScript(
      "wait 0.5\nscene 10 1\nwait 1\ndown Z\nwait 1\nshot before.bmp\nup Z\nkey B\nwait 0.5\ndown Z\nwait 1.5\n"
      "shot after.bmp\nstatus\n",
      program);
  EXPECT_EQ(r.exitCode, 0) << r.log;
  ASSERT_EQ(r.statuses.size(), 1u) << r.log;
  EXPECT_EQ(r.statuses[0].scene, 10);
  EXPECT_EQ(r.statuses[0].bombs, 5);
  // The whole width, from the top down to the ship.
  const ScreenLayoutSet& layout = LayoutOf(program);
  const Box sky{0, 0, layout.screenWidth, ShipStart(layout).top};
  const int before = CountPixels("before.bmp", sky, Cyan);
  const int after = CountPixels("after.bmp", sky, Cyan);
  ASSERT_GT(before, 100) << "the held fire must show for this test to mean anything";
  EXPECT_GT(after, before / 2) << "before B " << before << " beam pixels, after " << after;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ZvScriptEndingBomb, ::testing::Values("zv-script", "zv-script640"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return LayoutName(info.param); });

// The scene command sets a game up as the title and the difficulty screen
// would, whenever it comes: as the first command, before the title has shown
// a frame, and after the difficulty screen's M took the keyboard away. The
// ship stands drawn at its start point either way.
class ZvScriptSceneSetUp : public ::testing::TestWithParam<const char*> {};

TEST_P(ZvScriptSceneSetUp, TheShipIsDrawn) {
  const std::string program = GetParam();
  struct Case {
    const char* how;
    const char* before;
  } cases[] = {
      {"as the first command", ""},
      {"after M on the difficulty screen", "wait 0.5\nkey RETURN\nwait 1\nkey M\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::remove("ship.bmp");
    const ScriptResult r = RunZvScript(std::string(c.before) + "scene 2 1\nwait 2\nshot ship.bmp\nstatus\n", program);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_THAT(r.log, ::testing::Not(::testing::HasSubstr("box "))) << r.log;
    ASSERT_EQ(r.statuses.size(), 1u) << r.log;
    EXPECT_EQ(r.statuses[0].scene, 2);
    const Box ship = ShipStart(LayoutOf(program));
    EXPECT_GT(CountPixels("ship.bmp", ship, Lit), ship.width * ship.height / 4) << r.log;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ZvScriptSceneSetUp, ::testing::Values("zv-script", "zv-script640"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return LayoutName(info.param); });
